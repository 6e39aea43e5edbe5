#pragma once

#include "engine/scene/component.h"
#include "game/framework/events/event_data.h"

#include <vector>

/// The order of levels as the remote configuration delivers it.
struct LevelsData {
    std::vector<int> OrderOfLevels;
};

/// The order of levels and the level events.
class ILevelsService {
public:
    virtual ~ILevelsService() = default;
    /// The offset of a level's scene after the first level scene: every level uses the one scene.
    [[nodiscard]] virtual int GetLevelIndex(int index) const = 0;
    [[nodiscard]] virtual const ::LevelsData& LevelsData() const = 0;
    [[nodiscard]] virtual const ::EventsData& EventsData() const = 0;
    /// The events of a level in their list order; false, with one default event, when it has none.
    virtual bool TryGetLevelEvents(int level, std::vector<EventData>& eventsData) = 0;
};

class LevelsService final : public engine::Component, public ILevelsService {
public:
    static inline ILevelsService* Instance = nullptr;

    [[nodiscard]] int GetLevelIndex(int /*index*/) const override { return 0; }
    [[nodiscard]] const ::LevelsData& LevelsData() const override { return _levelsData; }
    [[nodiscard]] const ::EventsData& EventsData() const override { return _eventsData; }
    bool TryGetLevelEvents(int level, std::vector<EventData>& eventsData) override;

    /// 0, 1, ... for every level scene in the build.
    static ::LevelsData DefaultOrder();
    /// The game configuration's level events.
    static ::EventsData DefaultEventData();

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    void Load();

    ::LevelsData _levelsData;
    ::EventsData _eventsData;
    bool _dataIsLoaded = false;
};
