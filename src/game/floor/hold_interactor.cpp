/*
 * Turns input events into holds on shop-floor objects. A press picks its holdable once and either
 * starts a hold at once or, on the walking stick, waits. Each hold event then promotes or drops
 * the waiting press and drives the running hold, and the release clears both. The target is fixed
 * at press time, so sliding the finger does not switch it.
 */
#include "game/floor/hold_interactor.h"

#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_module.h"
#include "game/floor/i_tapable.h"
#include "game/floor/interaction_ray.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/input_service.h"
#include "game/player/joysticks.h"
#include "game/player/player_hud.h"
#include "game/screens/base_ui.h"

#include <glm/geometric.hpp>
#include <utility>

namespace {
/// Whether a press lands on the walking stick's touch area: that finger walks, and does not hold
/// the shelf drawn behind the stick.
bool OnTheWalkingStick(engine::Vec2 point) {
    const Joysticks* sticks = IPlayerHud::Instance ? IPlayerHud::Instance->GetJoysticks() : nullptr;
    const engine::Joystick* walk = sticks ? sticks->LeftJoystick() : nullptr;
    const engine::UiModule* ui = engine::UiModule::Find();
    if (!walk || !ui || !walk->IsActiveAndEnabled()) return false;
    const engine::Graphic* hit = ui->Raycast(point);
    if (!hit) return false;
    const engine::Transform& at = hit->GetTransform();
    // The ray may hit a child graphic of the stick, so both the stick's own transform and its
    // descendants count.
    return &at == &walk->GetTransform() || at.IsChildOf(walk->GetTransform());
}
} // namespace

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
    if (OnTheWalkingStick(point)) {
        _waitingHoldable = holdable;
        // The raw interface pointer cannot tell when its object is destroyed; the component
        // reference beside it can.
        _waitingHost = dynamic_cast<engine::Component*>(holdable);
        _waitingPoint = point;
        _waitingSince = GetTime().time;
        return;
    }
    StartHold(*holdable);
}

void HoldInteractor::StartHold(IHoldable& holdable) {
    _pressedHoldable = &holdable;
    _pressedHost = dynamic_cast<engine::Component*>(&holdable);
    GameEvents::OnHoldInteractionStart.Invoke();
}

void HoldInteractor::OnHold(engine::Vec2 point) {
    if (_waitingHoldable) {
        // Distance is measured from the press point, not the last position, so a slow drift also
        // ends the wait.
        if (!_waitingHost || glm::distance(point, _waitingPoint) >= InputService::CLICK_RADIUS) {
            _waitingHoldable = nullptr; // the finger walks
        } else if (_canHold && GetTime().time - _waitingSince >= STILL_ON_THE_STICK) {
            // The waiting pointer is cleared as the hold starts, and the new hold gets its first
            // HoldInteract call in this same event.
            StartHold(*std::exchange(_waitingHoldable, nullptr));
        }
    }
    if (_pressedHoldable && _pressedHost) _pressedHoldable->HoldInteract();
}

void HoldInteractor::OnReleased(engine::Vec2 /*point*/) {
    // The end is announced even if the held object has been destroyed, so it still answers the
    // start announced in StartHold.
    if (_pressedHoldable) GameEvents::OnHoldInteractionEnd.Invoke();
    _pressedHoldable = nullptr;
    _pressedHost = nullptr;
    _waitingHoldable = nullptr;
    _waitingHost = nullptr;
}

void HoldInteractor::OnUIOpened(BaseUI& screen) {
    // Only new holds are refused; one already running goes on being driven by OnHold.
    if (dynamic_cast<IHoldBlockingScreen*>(&screen)) _canHold = false;
}

void HoldInteractor::OnUIClosed(BaseUI& screen) {
    if (dynamic_cast<IHoldBlockingScreen*>(&screen)) _canHold = true;
}
