#include "game/floor/i_box_storage.h"

#include "game/framework/events/game_events.h"

void IBoxStorage::SubscribeBoxEvents() {
    if (_boxEventsSubscribed) return;
    _boxEventsSubscribed = true;
    GameEvents::OnBoxTaken.Subscribe(this, &IBoxStorage::OnBoxTaken);
    GameEvents::OnBoxPlacedBack.Subscribe(this, &IBoxStorage::OnBoxPlacedBack);
    GameEvents::OnBoxThrown.Subscribe(this, &IBoxStorage::OnBoxThrown);
}

void IBoxStorage::UnsubscribeBoxEvents() {
    if (!_boxEventsSubscribed) return;
    _boxEventsSubscribed = false;
    GameEvents::OnBoxTaken.Unsubscribe(this, &IBoxStorage::OnBoxTaken);
    GameEvents::OnBoxPlacedBack.Unsubscribe(this, &IBoxStorage::OnBoxPlacedBack);
    GameEvents::OnBoxThrown.Unsubscribe(this, &IBoxStorage::OnBoxThrown);
}
