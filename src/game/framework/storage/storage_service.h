#pragma once

#include "engine/scene/component.h"
#include "game/framework/events/event_data.h"

/// Whether the data folder's disk is nearly full.
class IStorage {
public:
    virtual ~IStorage() = default;
    [[nodiscard]] virtual bool IsDiskFull() const = 0;
};

/// Tells the player at every level start when the disk is nearly full, so that saving keeps working.
class StorageService final : public engine::Component, public IStorage {
public:
    static inline IStorage* Instance = nullptr;
    [[nodiscard]] bool IsDiskFull() const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LevelStarted(const EventData& eventData, bool initial);
};
