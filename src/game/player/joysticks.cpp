/*
 * Lets the arrow keys steer the left stick, if one is assigned.
 */
#include "game/player/joysticks.h"

#include "engine/ui/joystick.h"

void Joysticks::OnFirstFrame() {
    if (_leftJoystick) _leftJoystick->steeredByArrowKeys = true;
}
