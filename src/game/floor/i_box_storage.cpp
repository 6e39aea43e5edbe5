#include "game/floor/i_box_storage.h"

#include "game/framework/events/game_events.h"

void IBoxStorage::SubscribeBoxEvents() {
    GameEvents::OnBoxTaken.Subscribe(this, &IBoxStorage::OnBoxTaken);
    GameEvents::OnBoxPlacedBack.Subscribe(this, &IBoxStorage::OnBoxPlacedBack);
    GameEvents::OnBoxThrown.Subscribe(this, &IBoxStorage::OnBoxThrown);
}

void IBoxStorage::UnsubscribeBoxEvents() {
    GameEvents::OnBoxTaken.Unsubscribe(this, &IBoxStorage::OnBoxTaken);
    GameEvents::OnBoxPlacedBack.Unsubscribe(this, &IBoxStorage::OnBoxPlacedBack);
    GameEvents::OnBoxThrown.Unsubscribe(this, &IBoxStorage::OnBoxThrown);
}
