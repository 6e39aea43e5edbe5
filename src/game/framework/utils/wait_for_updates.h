#pragma once

#include "engine/core/routine.h"

/// Waits until the game time has moved on by `frames` of the current frame's length.
engine::WaitUntil WaitForUpdates(int frames);
/// The same with the fixed step.
engine::WaitUntil WaitForFixedUpdates(int frames);
