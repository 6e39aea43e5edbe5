/*
 * Ties a component's virtual handlers to the static ServicesEvents lists from OnCreate to
 * OnDestroy. The member pointers name the base methods, but calls through them dispatch virtually
 * and reach a subclass's override. A subclass that overrides OnCreate or OnDestroy must call the
 * base version, as Bootstrap::OnCreate does, or its handlers are not connected or not released.
 */
#include "game/framework/services/game_events_listener.h"

#include "game/framework/events/services_events.h"

void GameEventsListener::OnCreate() {
    ServicesEvents::OnInit.Subscribe(this, &GameEventsListener::GameInitEvent);
    ServicesEvents::OnDeInit.Subscribe(this, &GameEventsListener::GameDeInitEvent);
    ServicesEvents::OnVictory.Subscribe(this, &GameEventsListener::GameVictoryEvent);
    ServicesEvents::OnStartGame.Subscribe(this, &GameEventsListener::GameStartedEvent);
    ServicesEvents::OnDefeat.Subscribe(this, &GameEventsListener::GameDefeatEvent);
    ServicesEvents::OnHardLevelEnded.Subscribe(this, &GameEventsListener::HardLevelEnded);
}

void GameEventsListener::OnDestroy() {
    ServicesEvents::OnInit.Unsubscribe(this, &GameEventsListener::GameInitEvent);
    ServicesEvents::OnDeInit.Unsubscribe(this, &GameEventsListener::GameDeInitEvent);
    ServicesEvents::OnVictory.Unsubscribe(this, &GameEventsListener::GameVictoryEvent);
    ServicesEvents::OnStartGame.Unsubscribe(this, &GameEventsListener::GameStartedEvent);
    ServicesEvents::OnDefeat.Unsubscribe(this, &GameEventsListener::GameDefeatEvent);
    ServicesEvents::OnHardLevelEnded.Unsubscribe(this, &GameEventsListener::HardLevelEnded);
    Entity::OnDestroy();
}
