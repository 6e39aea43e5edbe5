/*
 * Drives the player with two on-screen sticks: the left one walks, and dragging the right one
 * turns the body and pitches the camera pivot. The first frame fetches the sticks from the HUD and
 * subscribes to touch and game events; those events then open or close the gates that the
 * per-frame update checks. Turning works on handle movement between frames, so each start of a
 * drag must reset the stored handle position and base angles.
 */
#include "game/player/dualstick_controller.h"

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"
#include "game/framework/events/game_events.h"
#include "game/player/blocking_screens.h"
#include "game/player/joystick_area.h"
#include "game/player/joysticks.h"
#include "game/player/player_hud.h"
#include "game/player/rotation_helpers.h"
#include "game/player/tutorial_progress.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Drovi::Entities {

using engine::Vec2;
using engine::Vec3;

namespace {
Joysticks* HudJoysticks() { return IPlayerHud::Instance ? IPlayerHud::Instance->GetJoysticks() : nullptr; }
} // namespace

void DualstickController::OnFirstFrame() {
    engine::Transform& body = GetTransform();
    _initialHorizontalRotation = body.EulerAngles().y;
    // Walk holds the body at this height.
    _initialY = body.Position().y;
    // Without a HUD the sticks stay unset, and the null checks below turn walking and turning into
    // no-ops.
    if (Joysticks* sticks = HudJoysticks()) {
        _leftJoystick = sticks->LeftJoystick();
        _rightJoystick = sticks->RightJoystick();
        _rightJoystickArea = sticks->RightJoystickArea();
    }
    _characterController = Get<engine::CharacterController>();
    if (_rightJoystickArea) {
        _rightJoystickArea->OnAreaPointerDown.Add({this, &DualstickController::OnAreaPointerDown});
        _rightJoystickArea->OnAreaPointerUp.Add({this, &DualstickController::OnAreaPointerUp});
    }
    GameEvents::OnHoldInteractionStart.Subscribe(this, &DualstickController::OnHoldInteractionStart);
    GameEvents::OnHoldInteractionEnd.Subscribe(this, &DualstickController::OnHoldInteractionEnd);
    GameEvents::OnUIOpened.Subscribe(this, &DualstickController::OnUIOpened);
    GameEvents::OnUIClosed.Subscribe(this, &DualstickController::OnUIClosed);
    GameEvents::OnPaymentMinigameStart.Subscribe(this, &DualstickController::OnPaymentMinigameStart);
    GameEvents::OnPaymentMinigameEnd.Subscribe(this, &DualstickController::OnPaymentMinigameEnd);
    _subscribed = true;
}

void DualstickController::OnDestroy() {
    // The object may be destroyed before its first frame, when there is nothing to unsubscribe.
    if (!_subscribed) return;
    if (_rightJoystickArea) {
        _rightJoystickArea->OnAreaPointerDown.Remove({this, &DualstickController::OnAreaPointerDown});
        _rightJoystickArea->OnAreaPointerUp.Remove({this, &DualstickController::OnAreaPointerUp});
    }
    GameEvents::OnHoldInteractionStart.Unsubscribe(this, &DualstickController::OnHoldInteractionStart);
    GameEvents::OnHoldInteractionEnd.Unsubscribe(this, &DualstickController::OnHoldInteractionEnd);
    GameEvents::OnUIOpened.Unsubscribe(this, &DualstickController::OnUIOpened);
    GameEvents::OnUIClosed.Unsubscribe(this, &DualstickController::OnUIClosed);
    GameEvents::OnPaymentMinigameStart.Unsubscribe(this, &DualstickController::OnPaymentMinigameStart);
    GameEvents::OnPaymentMinigameEnd.Unsubscribe(this, &DualstickController::OnPaymentMinigameEnd);
}

void DualstickController::OnFrame() {
    // Two separate gates: if a hold interaction or payment ends while a blocking screen is up,
    // input is enabled again, but the screen flag still stops movement.
    if (!_inputEnabled || _isBlockingUIOpened) return;
    // Walking first means the step follows the heading from before this frame's turn.
    Walk();
    if (_canRotate) Turn();
}

void DualstickController::Walk() {
    if (!_leftJoystick || !_leftJoystick->BackgroundShown() || !_characterController) return;
    const Vec2 d = _leftJoystick->Direction();
    engine::Transform& body = GetTransform();
    // Stick up becomes forward and stick right becomes sideways, relative to where the body faces.
    const Vec3 step = RotationHelpers::Yaw(body.EulerAngles().y) * Vec3(d.x, 0, d.y);
    // The step already has the stick's length, so deflection counts twice: at half tilt with a
    // curve value of 0.5, the player moves at a quarter of _moveSpeed.
    const float speed = _moveSpeed * _moveSpeedCurve.Evaluate(glm::length(d));
    const engine::Time& time = GetTime();
    // Dividing by the time scale cancels slow motion: at scale 0.5 a scaled step of 0.01 s counts
    // as 0.02 s.
    _characterController->Move(step * speed * time.deltaTime / time.timeScale);
    Vec3 position = body.Position();
    // The controller's move may raise or lower the body over obstacles; writing the height back
    // keeps it level.
    position.y = _initialY;
    body.SetPosition(position);
}

void DualstickController::Turn() {
    const Vec2 h = RightHandle();
    const Vec2 delta = h - _prevRightJoystickHandlePos;
    // Angles build up from handle movement, not from deflection, so a finger held still does not
    // keep turning the view. With an angular speed of 0.1, a 50-pixel drag to the right adds 5
    // degrees of yaw.
    _verticalAngle -= delta.y * _angularSpeed;
    _horizontalAngle += delta.x * _angularSpeed;
    // Clamping the stored angle, not just the pose, means a drag back responds at once instead of
    // first working off the excess.
    _verticalAngle = std::clamp(_verticalAngle, -PITCH_LIMIT, PITCH_LIMIT);
    const engine::Time& time = GetTime();
    // The pose moves only part of the way to the target angles each frame, which smooths the drag.
    const float t = _rotationLerpSpeed * time.deltaTime / time.timeScale;
    if (_cameraPlace) {
        _cameraPlace->SetLocalRotation(
            RotationHelpers::Nlerp(_cameraPlace->LocalRotation(), RotationHelpers::Pitch(_verticalAngle), t));
    }
    engine::Transform& body = _characterController ? _characterController->GetTransform() : GetTransform();
    body.SetRotation(RotationHelpers::Nlerp(body.Rotation(),
                                            RotationHelpers::Yaw(_initialHorizontalRotation + _horizontalAngle), t));
    // Must follow the delta above, so that the next frame measures only new movement.
    _prevRightJoystickHandlePos = h;
}

// Switches the sticks as a whole: the input gate, the HUD object and the backgrounds. Enabling
// also rebases the angles, since the body, pivot or handle may have moved meanwhile.
void DualstickController::SetActiveJoystickInput(bool status) {
    _inputEnabled = status;
    if (Joysticks* sticks = HudJoysticks()) sticks->Owner().SetActive(status);
    HideBackgrounds();
    if (status) StartTurning();
}

void DualstickController::StartTurning() {
    // Zero offset from the current yaw makes the target equal to the present heading, so the body
    // does not swing when turning resumes.
    _horizontalAngle = 0;
    _initialHorizontalRotation = GetTransform().EulerAngles().y;
    _prevRightJoystickHandlePos = RightHandle();
    _verticalAngle = PivotPitch();
}

void DualstickController::HideBackgrounds() {
    // Walk requires this background to be shown, so hiding it also halts walking until the stick
    // appears again.
    if (_leftJoystick) _leftJoystick->SetBackgroundShown(false);
    if (_rightJoystick) _rightJoystick->SetBackgroundShown(false);
}

float DualstickController::PivotPitch() const {
    // The pitch must be signed before it reaches the clamp in Turn: 350 degrees taken as it stands
    // would be cut to the upper limit instead of acting as -10.
    return _cameraPlace ? RotationHelpers::SignedAngle(_cameraPlace->LocalEulerAngles().x) : 0.0f;
}

Vec2 DualstickController::RightHandle() const {
    return _rightJoystick ? _rightJoystick->HandleScreenPosition() : Vec2(0);
}

void DualstickController::OnAreaPointerDown() {
    if (!_inputEnabled || _isBlockingUIOpened) return;
    _horizontalAngle = 0;
    // The handle may lie far from where the last drag ended; without this the first Turn would
    // take that gap as movement and jerk the view.
    _prevRightJoystickHandlePos = RightHandle();
    _verticalAngle = PivotPitch();
    _initialHorizontalRotation = GetTransform().EulerAngles().y;
    _canRotate = true;
}

void DualstickController::OnAreaPointerUp() { _canRotate = false; }

void DualstickController::OnHoldInteractionStart() { SetActiveJoystickInput(false); }

void DualstickController::OnHoldInteractionEnd() {
    // Until that tutorial has been shown, the end of a hold leaves the sticks off, and another
    // event has to enable them.
    if (TutorialProgress::IsProductBuyTutorialShowed()) SetActiveJoystickInput(true);
}

void DualstickController::OnUIOpened(BaseUI& screen) {
    // Screens that do not block are ignored on opening and closing alike, so closing one cannot
    // switch the sticks on beneath a blocking screen.
    if (!BlockingScreens::BlocksTwinSticks(screen)) return;
    SetActiveJoystickInput(false);
    _isBlockingUIOpened = true;
}

void DualstickController::OnUIClosed(BaseUI& screen) {
    if (!BlockingScreens::BlocksTwinSticks(screen)) return;
    SetActiveJoystickInput(true);
    _isBlockingUIOpened = false;
}

void DualstickController::OnPaymentMinigameStart(CustomerPayType /*payType*/) { SetActiveJoystickInput(false); }

void DualstickController::OnPaymentMinigameEnd() {
    SetActiveJoystickInput(true);
    HideBackgrounds();
}

} // namespace Drovi::Entities
