#pragma once

#include "synth.h"

#include <filesystem>
#include <optional>

namespace sounds {

/// Encodes a buffer as Ogg Vorbis (variable bit rate; quality -0.1 .. 1). The file keeps the
/// buffer's exact length, so a loop decodes to the same number of frames.
bool WriteOgg(const std::filesystem::path& path, const Buffer& buffer, float quality);
/// Decodes a file whole, to measure what the game will hear.
std::optional<Buffer> ReadOgg(const std::filesystem::path& path);

} // namespace sounds
