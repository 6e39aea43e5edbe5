#pragma once

#include "app/options.h"

#include <string>

namespace app {

/// Sets up the engine, the devices and the game, and runs the window's loop until the game ends.
/// Returns the process's exit code; a start that cannot go on prints one line and returns non-zero.
int Run(const Options& options, const std::string& executable);

} // namespace app
