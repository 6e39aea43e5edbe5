#pragma once

#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <memory>

namespace engine {

/// Where the mixed sound goes: a stereo float stream at the device's rate. The engine mixes every
/// voice itself and hands the device finished frames, so a test can read the same output.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    [[nodiscard]] virtual int SampleRate() const = 0;
    /// How many frames to hand over now to keep playback fed without running ahead too far.
    [[nodiscard]] virtual int FramesWanted() const = 0;
    /// Takes interleaved stereo frames (left, right).
    virtual void Submit(const float* frames, int count) = 0;
    /// The whole device's volume, 0..1, on top of the mix.
    virtual void SetVolume(float volume) = 0;
};

/// Reads sound files into clips.
class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;
    /// The decoded file, named after its stem, or null (with a logged error) when it cannot be read.
    virtual std::shared_ptr<AudioClip> Load(const std::filesystem::path& path) = 0;
};

} // namespace engine
