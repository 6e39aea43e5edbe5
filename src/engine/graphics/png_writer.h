#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Writes RGBA8 rows (top row first) as a PNG file, through a temporary name. False when the
/// file cannot be written or the sizes do not match.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);

/// The PNG file's bytes for RGBA8 rows (top row first).
std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace engine
