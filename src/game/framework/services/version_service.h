#pragma once

#include "engine/scene/component.h"

/// Keeps the application's version in the saved record.
class IVersionService {
public:
    virtual ~IVersionService() = default;
    virtual void CheckUpdates() = 0;
};

/// Stores the application's version when it changes and may offer the update panel.
class VersionService final : public engine::Component, public IVersionService {
public:
    static inline IVersionService* Instance = nullptr;
    void CheckUpdates() override;

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
