#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

/// Decodes Ogg Vorbis files into float clips: a short one whole, when it is loaded; one longer
/// than `StreamSeconds` (music) as a streamed clip that decodes as it plays.
class OggDecoder final : public AudioDecoder {
public:
    static constexpr double StreamSeconds = 10;

    std::shared_ptr<AudioClip> Load(const std::filesystem::path& path) override;
};

} // namespace engine
