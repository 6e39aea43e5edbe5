/*
 * Hooks the press and release of the stick on its own object to the area's callbacks on creation
 * and unhooks them on destruction; without a stick it stays silent.
 */
#include "game/player/joystick_area.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"

void JoystickArea::OnCreate() {
    _stick = Get<engine::Joystick>();
    if (!_stick) return;
    _stick->onPressed.Add({this, &JoystickArea::OnPointerDown});
    _stick->onReleased.Add({this, &JoystickArea::OnPointerUp});
}

void JoystickArea::OnDestroy() {
    if (!_stick) return;
    _stick->onPressed.Remove({this, &JoystickArea::OnPointerDown});
    _stick->onReleased.Remove({this, &JoystickArea::OnPointerUp});
}
