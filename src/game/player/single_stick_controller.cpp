/*
 * Wires a player component to the pointer, to the events that block control, and to the movement
 * its subclasses share. The first frame stores the start height, finds the stick and the character
 * controller, and subscribes; destruction undoes those subscriptions. The blocking events only
 * change `_inputEnabled`, while presses and holds are passed on whatever it says, so a subclass
 * has to test the flag itself. A subclass sets `_horizontalAngle` and then calls `TurnBody` and
 * `Step`.
 */
#include "game/player/single_stick_controller.h"

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/input_service.h"
#include "game/player/blocking_screens.h"
#include "game/player/joysticks.h"
#include "game/player/player_hud.h"
#include "game/player/rotation_helpers.h"

#include <cmath>

void SingleStickController::OnFirstFrame() {
    _initialY = GetTransform().Position().y;
    if (IPlayerHud::Instance) {
        if (Joysticks* sticks = IPlayerHud::Instance->GetJoysticks()) _joystick = sticks->LeftJoystick();
    }
    _characterController = Get<engine::CharacterController>();
    _inputEnabled = true;
    if (IInputService* input = InputService::Instance) {
        input->OnPressed.Add({this, &SingleStickController::Pressed});
        input->OnHold.Add({this, &SingleStickController::Held});
    }
    GameEvents::OnHoldInteractionStart.Subscribe(this, &SingleStickController::OnHoldInteractionStart);
    GameEvents::OnHoldInteractionEnd.Subscribe(this, &SingleStickController::OnHoldInteractionEnd);
    GameEvents::OnUIOpened.Subscribe(this, &SingleStickController::OnUIOpened);
    GameEvents::OnUIClosed.Subscribe(this, &SingleStickController::OnUIClosed);
    GameEvents::OnPaymentMinigameStart.Subscribe(this, &SingleStickController::OnPaymentMinigameStart);
    GameEvents::OnPaymentMinigameEnd.Subscribe(this, &SingleStickController::OnPaymentMinigameEnd);
    _subscribed = true;
}

void SingleStickController::OnDestroy() {
    // Destroyed before its first frame, the component has added no handlers, so there is nothing
    // to remove.
    if (!_subscribed) return;
    if (IInputService* input = InputService::Instance) {
        input->OnPressed.Remove({this, &SingleStickController::Pressed});
        input->OnHold.Remove({this, &SingleStickController::Held});
    }
    GameEvents::OnHoldInteractionStart.Unsubscribe(this, &SingleStickController::OnHoldInteractionStart);
    GameEvents::OnHoldInteractionEnd.Unsubscribe(this, &SingleStickController::OnHoldInteractionEnd);
    GameEvents::OnUIOpened.Unsubscribe(this, &SingleStickController::OnUIOpened);
    GameEvents::OnUIClosed.Unsubscribe(this, &SingleStickController::OnUIClosed);
    GameEvents::OnPaymentMinigameStart.Unsubscribe(this, &SingleStickController::OnPaymentMinigameStart);
    GameEvents::OnPaymentMinigameEnd.Unsubscribe(this, &SingleStickController::OnPaymentMinigameEnd);
}

void SingleStickController::OnUIOpened(BaseUI& screen) {
    if (!BlockingScreens::BlocksSingleStick(screen)) return;
    _inputEnabled = false;
    // Remembered apart from `_inputEnabled`, so that the end of a shelf hold does not switch input
    // back on under an open screen.
    _isBlockingUIOpened = true;
}

void SingleStickController::OnUIClosed(BaseUI& screen) {
    if (!BlockingScreens::BlocksSingleStick(screen)) return;
    _inputEnabled = true;
    _isBlockingUIOpened = false;
}

float SingleStickController::MoveSpeed() const {
    if (!_joystick) return 0;
    const float v = _joystick->Vertical();
    // The curve sees only the stick's length, so the sign has to come from the vertical axis. With
    // speed 2, the linear curve and a stick at (0.6, -0.8), length 1, the result is -2.
    const float sign = v >= 0 ? 1.0f : -1.0f;
    return sign * _moveSpeed * _moveSpeedCurve.Evaluate(glm::length(_joystick->Direction()));
}

void SingleStickController::Step(float speed, float seconds) {
    engine::Transform& body = GetTransform();
    if (_characterController) _characterController->Move(body.Forward() * speed * seconds);
    // Read again after the move, so that x and z keep its result and only the height is reset.
    engine::Vec3 position = body.Position();
    position.y = _initialY;
    body.SetPosition(position);
}

void SingleStickController::TurnBody() {
    engine::Transform& body = _characterController ? _characterController->GetTransform() : GetTransform();
    // At a lerp speed of 10 and a frame of 0.02 s the blend factor is 0.2 of the way left; from
    // 0.1 s on, the clamp puts the body right on the target.
    body.SetRotation(RotationHelpers::Nlerp(body.Rotation(), RotationHelpers::Yaw(_horizontalAngle),
                                            _rotationLerpSpeed * GetTime().deltaTime));
}
