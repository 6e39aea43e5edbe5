/*
 * Turns a single drag into walking and turning. A press records the start point and the body's
 * yaw, and the holds that follow work from them: vertical distance from the start sets the walking
 * speed, sideways motion since the previous hold adds yaw. The release changes nothing, as the
 * body moves only during holds.
 */
#include "game/player/joystick_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"
#include "game/framework/services/input_service.h"
#include "game/framework/utils/extension_methods.h"
#include "game/player/joysticks.h"
#include "game/player/player_hud.h"
#include "game/player/rotation_helpers.h"

#include <cmath>

namespace {
engine::Vec2 Normalised(engine::Vec2 point) {
    // Without an input module a fixed portrait size stands in for the screen.
    const engine::Input* input = engine::Application::Get().Module<engine::Input>();
    return ExtensionMethods::ScreenNormalized(point, input ? input->ScreenSize() : engine::Vec2(1080, 2340));
}
} // namespace

void JoystickController::OnFirstFrame() {
    if (IPlayerHud::Instance) {
        // The left stick's object is hidden if this component is enabled and shown if not, decided
        // once here.
        if (Joysticks* sticks = IPlayerHud::Instance->GetJoysticks(); sticks && sticks->LeftJoystick())
            sticks->LeftJoystick()->Owner().SetActive(!Enabled());
    }
    if (IInputService* input = InputService::Instance) {
        input->OnPressed.Add({this, &JoystickController::OnPressed});
        input->OnHold.Add({this, &JoystickController::OnHold});
        input->OnReleased.Add({this, &JoystickController::OnReleased});
        _subscribed = true;
    }
}

void JoystickController::OnDestroy() {
    IInputService* input = InputService::Instance;
    if (!_subscribed || !input) return;
    input->OnPressed.Remove({this, &JoystickController::OnPressed});
    input->OnHold.Remove({this, &JoystickController::OnHold});
    input->OnReleased.Remove({this, &JoystickController::OnReleased});
}

void JoystickController::OnPressed(engine::Vec2 point) {
    _startPoint = _lastPoint = Normalised(point);
    // Reading the yaw afresh keeps a turn made by other code between two drags from being undone.
    if (_controller) _horizontalAngle = _controller->GetTransform().EulerAngles().y;
}

void JoystickController::OnHold(engine::Vec2 point) {
    if (!_inputEnabled && !Enabled()) return;
    if (!_controller) return;
    const engine::Vec2 p = Normalised(point);
    engine::Transform& body = _controller->GetTransform();
    const float dy = p.y - _startPoint.y;
    if (std::abs(dy) >= _moveDeadZone) {
        // Speed grows from zero at the dead zone's edge, so walking starts without a jerk. With a
        // dead zone of 0.05 and a range of 0.2, a drag of 0.15 gives (0.15 - 0.05) / 0.2 = 0.5,
        // half speed.
        const float k = ExtensionMethods::Clamp01((std::abs(dy) - _moveDeadZone) / _moveNormalizedValue);
        const float sign = dy >= 0 ? 1.0f : -1.0f;
        _controller->Move(body.Forward() * sign * k * _maxSpeed * GetTime().deltaTime);
    }
    // Measured from the last point, so a resting finger stops the turn while the walk goes on. At
    // 180 degrees per width, a move of 0.25 adds 45.
    _horizontalAngle += (p.x - _lastPoint.x) * _rotationAngle;
    body.SetRotation(RotationHelpers::Yaw(_horizontalAngle));
    _lastPoint = p;
}

void JoystickController::OnReleased(engine::Vec2 /*point*/) {}
