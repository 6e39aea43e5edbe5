#pragma once

#include "game/framework/events/event_data.h"
#include "game/framework/utils/entity.h"

/// A component that hears the level's lifecycle: it subscribes its handlers when created and
/// unsubscribes them when destroyed. Subclasses override the handlers they need.
class GameEventsListener : public Drovi::Entities::Entity {
protected:
    GameEventsListener() = default;

    void OnCreate() override;
    void OnDestroy() override;

    virtual void GameInitEvent() {}
    virtual void GameDeInitEvent() {}
    virtual void GameVictoryEvent(const EventData& /*eventData*/) {}
    virtual void GameStartedEvent(const EventData& /*eventData*/, bool /*initial*/) {}
    virtual void GameDefeatEvent() {}
    virtual void HardLevelEnded(bool /*completed*/) {}
};
