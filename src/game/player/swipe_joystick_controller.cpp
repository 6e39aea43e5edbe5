/*
 * Turns and walks the player while a finger is held. A press records where the drag starts and
 * takes the body's current yaw as the target, so that turning goes on from where the body looks.
 * Each hold then turns first, walks along the new forward, and stores its point for the next
 * difference.
 */
#include "game/player/swipe_joystick_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"
#include "engine/ui/joystick.h"
#include "game/framework/utils/extension_methods.h"

#include <cmath>

namespace {
engine::Vec2 Normalised(engine::Vec2 point) {
    const engine::Input* input = engine::Application::Get().Module<engine::Input>();
    return ExtensionMethods::ScreenNormalized(point, input ? input->ScreenSize() : engine::Vec2(1080, 2340));
}
} // namespace

void SwipeJoystickController::OnPressed(engine::Vec2 point) {
    const engine::Vec2 p = Normalised(point);
    _prevJoystickHandlePos = {p.x, p.y, 0};
    _horizontalAngle = GetTransform().EulerAngles().y;
}

void SwipeJoystickController::OnHold(engine::Vec2 point) {
    if (!_inputEnabled) return;
    const engine::Vec2 p = Normalised(point);
    Turn(p);
    Walk();
    _prevJoystickHandlePos = {p.x, p.y, 0};
}

void SwipeJoystickController::Turn(engine::Vec2 p) {
    const float delta = p.x - _prevJoystickHandlePos.x;
    float v = delta;
    // A finger nearly at rest by an edge counts as a drag of 0.01: at x = 0.95 a delta of 0.002
    // becomes 0.01, while in mid-screen it stays 0.002.
    if (std::abs(delta) <= 0.01f) {
        if (p.x >= 0.9f && p.x <= 1) {
            v = 0.01f;
        } else if (p.x >= 0 && p.x <= 0.1f) {
            v = -0.01f;
        }
    }
    const float drift =
        ExtensionMethods::Clamp(std::abs(_prevJoystickHandlePos.x - p.x), 0.0f, _maximumJoystickDriftDelta);
    // A drift of 0.05 with a maximum of 0.1 gives 0.5 on the linear curve, so the turn is 1.5
    // times as large.
    const float r = _rotationBoostCurve.Evaluate(drift / _maximumJoystickDriftDelta);
    _horizontalAngle += v * _rotationAngle * (1 + r);
    TurnBody();
}

void SwipeJoystickController::Walk() {
    if (!_joystick) return;
    const float v = _joystick->Vertical();
    float speed = 0;
    if (v > 0 && _moveSpeedCurve.Evaluate(std::abs(v)) > 0) speed = MoveSpeed();
    // From -0.55 up to 0 the speed stays 0, so a slight pull back does not reverse.
    if (v < -0.55f) speed = MoveSpeed() * 0.35f;
    const engine::Time& time = GetTime();
    Step(speed, time.deltaTime / time.timeScale);
}
