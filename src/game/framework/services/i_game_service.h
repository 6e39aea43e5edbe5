#pragma once

#include "game/framework/events/event_data.h"

#include <functional>

/// The life of a level: initialise it, start it, end it, load the next or restart it.
class IGameService {
public:
    virtual ~IGameService() = default;
    /// The saved level number, shown as the day.
    [[nodiscard]] virtual int Level() const = 0;
    [[nodiscard]] virtual bool IsGameOver() const = 0;
    [[nodiscard]] virtual bool SettingsOpened() const = 0;
    [[nodiscard]] virtual const EventData& MainLevelEvent() const = 0;
    [[nodiscard]] virtual bool IsMarketOpen() const = 0;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    virtual void Victory() = 0;
    virtual void Defeat() = 0;
    virtual void Restart() = 0;
    virtual void LoadNextLevel() = 0;
    virtual void LoadGameLevel(std::function<void()> onLoad) = 0;
};
