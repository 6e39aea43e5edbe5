#pragma once

#include "synth.h"

#include <string>
#include <vector>

namespace sounds {

/// One file the tool writes: its name under the audio assets, its samples and how it is encoded.
struct Sound {
    std::string file;
    Buffer buffer;
    float quality = 0.2f; ///< Vorbis quality, -0.1 .. 1.
};

/// The two main themes and the extra theme, each a seamless stereo loop.
std::vector<Sound> MakeMusic();
/// The one-shot effects, mono.
std::vector<Sound> MakeEffects();

} // namespace sounds
