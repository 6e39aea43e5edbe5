#include "game/floor/hold_interactor.h"

#include "game/floor/i_tapable.h"
#include "game/floor/interaction_ray.h"
#include "game/framework/events/game_events.h"
#include "game/screens/base_ui.h"

void HoldInteractor::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::OnInputPressed.Subscribe(this, &HoldInteractor::OnPressed);
    GameEvents::OnInputHold.Subscribe(this, &HoldInteractor::OnHold);
    GameEvents::OnInputReleased.Subscribe(this, &HoldInteractor::OnReleased);
    GameEvents::OnUIOpened.Subscribe(this, &HoldInteractor::OnUIOpened);
    GameEvents::OnUIClosed.Subscribe(this, &HoldInteractor::OnUIClosed);
}

void HoldInteractor::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnInputPressed.Unsubscribe(this, &HoldInteractor::OnPressed);
    GameEvents::OnInputHold.Unsubscribe(this, &HoldInteractor::OnHold);
    GameEvents::OnInputReleased.Unsubscribe(this, &HoldInteractor::OnReleased);
    GameEvents::OnUIOpened.Unsubscribe(this, &HoldInteractor::OnUIOpened);
    GameEvents::OnUIClosed.Unsubscribe(this, &HoldInteractor::OnUIClosed);
}

void HoldInteractor::OnPressed(engine::Vec2 point) {
    if (!_canHold) return;
    IHoldable* holdable = HoldableAt(point, _range, _layerMask);
    if (!holdable) return;
    _pressedHoldable = holdable;
    _pressedHost = dynamic_cast<engine::Component*>(holdable);
    GameEvents::OnHoldInteractionStart.Invoke();
}

void HoldInteractor::OnHold(engine::Vec2 /*point*/) {
    if (_pressedHoldable && _pressedHost) _pressedHoldable->HoldInteract();
}

void HoldInteractor::OnReleased(engine::Vec2 /*point*/) {
    if (_pressedHoldable) GameEvents::OnHoldInteractionEnd.Invoke();
    _pressedHoldable = nullptr;
    _pressedHost = nullptr;
}

void HoldInteractor::OnUIOpened(BaseUI& screen) {
    if (dynamic_cast<IHoldBlockingScreen*>(&screen)) _canHold = false;
}

void HoldInteractor::OnUIClosed(BaseUI& screen) {
    if (dynamic_cast<IHoldBlockingScreen*>(&screen)) _canHold = true;
}
