#pragma once

#include "support/game_process.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace playtest {

/// Frame lengths as a real window gives them: mostly a sixtieth or a thirtieth of a second, with
/// now and then a slow frame of up to 60 ms. One seed gives one sequence.
std::function<float()> RealWindowFrames(std::uint64_t seed);

/// Draws the game's next frame and saves it as a picture; false when nothing could be drawn.
bool SavePicture(testing_support::GameProcess& game, const std::filesystem::path& file);

} // namespace playtest
