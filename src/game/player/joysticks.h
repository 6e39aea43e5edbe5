#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Joystick;
}
class JoystickArea;

/// The HUD's holder of the two sticks and the right stick's touch area. Its object is what the
/// controls show and hide; hiding it releases both sticks. The left stick also takes the arrow keys.
class Joysticks final : public engine::Component {
public:
    engine::Ref<engine::Joystick> _leftJoystick;
    engine::Ref<engine::Joystick> _rightJoystick;
    engine::Ref<JoystickArea> _rightJoystickArea;

    [[nodiscard]] engine::Joystick* LeftJoystick() const { return _leftJoystick.Get(); }
    [[nodiscard]] engine::Joystick* RightJoystick() const { return _rightJoystick.Get(); }
    [[nodiscard]] JoystickArea* RightJoystickArea() const { return _rightJoystickArea.Get(); }

protected:
    void OnFirstFrame() override;
};
