#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Joystick;
}

/// The right stick's touch area: announces when a finger goes down on it and when it lets go.
/// It sits beside the stick on the same object and relays the stick's own press and release, so
/// the finger stays with the stick (a touch goes to one receiver only). It listens for as long as
/// it exists, so the release that hiding the stick causes is announced too.
class JoystickArea final : public engine::Component {
public:
    engine::CallbackList<> OnAreaPointerDown;
    engine::CallbackList<> OnAreaPointerUp;

    void OnPointerDown() { OnAreaPointerDown.Invoke(); }
    void OnPointerUp() { OnAreaPointerUp.Invoke(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Joystick> _stick;
};
