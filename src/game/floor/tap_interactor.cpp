/*
 * Lets touches reach the floor through two gates. `_canInteract` follows the blocking screens,
 * while `_touchBlocked` belongs to the current touch and lasts until the next press. Presses and
 * clicks share one ray lookup, which taps the object found if it reacts to that phase.
 */
#include "game/floor/tap_interactor.h"

#include "game/floor/i_tapable.h"
#include "game/floor/interaction_ray.h"
#include "game/framework/events/game_events.h"
#include "game/screens/base_ui.h"

void TapInteractor::OnFirstFrame() {
    _canInteract = true;
    GameEvents::OnInputClicked.Subscribe(this, &TapInteractor::OnClicked);
    GameEvents::OnInputPressed.Subscribe(this, &TapInteractor::OnPressed);
    GameEvents::OnUIOpened.Subscribe(this, &TapInteractor::OnUIOpened);
    GameEvents::OnUIClosed.Subscribe(this, &TapInteractor::OnUIClosed);
    _subscribed = true;
}

void TapInteractor::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnInputClicked.Unsubscribe(this, &TapInteractor::OnClicked);
    GameEvents::OnInputPressed.Unsubscribe(this, &TapInteractor::OnPressed);
    GameEvents::OnUIOpened.Unsubscribe(this, &TapInteractor::OnUIOpened);
    GameEvents::OnUIClosed.Unsubscribe(this, &TapInteractor::OnUIClosed);
}

void TapInteractor::OnClicked(engine::Vec2 point) {
    // Both flags are needed: when a screen opens and closes during one touch, `_canInteract` can
    // be true again at the release, but `_touchBlocked` still holds the click back.
    if (_canInteract && !_touchBlocked) Tap(point, TapMode::OnUp);
}

void TapInteractor::OnPressed(engine::Vec2 point) {
    // Set before the tap, because the tap may open a blocking screen whose handler sets this flag;
    // assigning it afterwards would wipe that out.
    _touchBlocked = !_canInteract;
    if (_canInteract) Tap(point, TapMode::OnDown);
}

void TapInteractor::Tap(engine::Vec2 point, TapMode phase) const {
    ITapable* tapable = FindOn<ITapable>(InteractionRayTarget(point, _range, _layerMask));
    // The phase must match, so that a press and its release do not both tap the same object.
    if (tapable && tapable->TapMode() == phase) tapable->TapInteract();
}

void TapInteractor::OnUIOpened(BaseUI& screen) {
    if (!dynamic_cast<ITapBlockingScreen*>(&screen)) return;
    _canInteract = false;
    _touchBlocked = true;
    // A screen shown again before the frame's wait of an earlier hiding is over stays blocking:
    // that wait would otherwise let taps through it.
    StopRoutine(_enabling);
}

void TapInteractor::OnUIClosed(BaseUI& screen) {
    if (!dynamic_cast<ITapBlockingScreen*>(&screen)) return;
    // Restarts the wait, so that it counts from the latest hiding.
    StopRoutine(_enabling);
    _enabling = StartRoutine(EnableNextFrame());
}

engine::Routine TapInteractor::EnableNextFrame() {
    co_await engine::NextFrame();
    _canInteract = true;
}
