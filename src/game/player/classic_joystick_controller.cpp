/*
 * Reads one stick as tank controls: a press takes over the body's current yaw, then each hold
 * turns before it walks.
 */
#include "game/player/classic_joystick_controller.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace Drovi::Entities {

// Without this, turning would resume from the angle of the previous press if something else had
// turned the body since.
void ClassicJoystickController::OnPressed(engine::Vec2 /*point*/) { _horizontalAngle = GetTransform().EulerAngles().y; }

void ClassicJoystickController::OnHold(engine::Vec2 /*point*/) {
    if (!_inputEnabled) return;
    Turn();
    Walk();
}

void ClassicJoystickController::Turn() {
    if (!_joystick) return;
    const engine::RectTransform* bg = _joystick->background.Get();
    const engine::Vec2 b = bg ? bg->ScreenRect().Center() : engine::Vec2(0);
    const float h = _joystick->Horizontal();
    const float sign = h >= 0 ? 1.0f : -1.0f;
    // Ring drift since the last hold scales the turn: 10 pixels sideways gives 1 + 10 * 0.1, twice
    // the rate of a still ring.
    _horizontalAngle +=
        sign * (1 + std::abs(b.x - _prevBgPos.x) * 0.1f) * _rotationBoostCurve.Evaluate(std::abs(h)) * _rotationAngle;
    TurnBody();
    _prevBgPos = b;
}

void ClassicJoystickController::Walk() {
    if (!_joystick) return;
    const float v = _joystick->Vertical();
    float speed = 0;
    if (v > 0 && _moveSpeedCurve.Evaluate(std::abs(v)) > 0) speed = MoveSpeed();
    // Between -0.35 and 0 the speed stays zero, so a slight downward slip while turning does not
    // move the player.
    if (v < -0.35f) speed = MoveSpeed() * 0.65f;
    Step(speed, GetTime().deltaTime);
}

} // namespace Drovi::Entities
