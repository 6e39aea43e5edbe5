#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

/// Decodes Ogg Vorbis files into float clips, whole, when they are loaded.
class OggDecoder final : public AudioDecoder {
public:
    std::shared_ptr<AudioClip> Load(const std::filesystem::path& path) override;
};

} // namespace engine
