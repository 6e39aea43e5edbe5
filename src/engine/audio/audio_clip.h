#pragma once

#include "engine/core/object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The source of a streamed clip: decodes any stretch of a long sound when asked.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    /// Decodes up to `frames` frames from `frame` on into `out` (interleaved); returns how many it
    /// decoded, fewer at the end of the sound or on a damaged stretch.
    virtual std::size_t Read(std::size_t frame, float* out, std::size_t frames) = 0;
};

/// A sound: interleaved float samples in -1..1 with their channel count and rate. Short clips are
/// decoded whole. A long one (music) is streamed: it keeps only a few blocks decoded and reads
/// the next from its stream as playback reaches it, so a minute of music costs a few hundred KB
/// rather than tens of MB. Clips are shared; what they sound like never changes once made.
class AudioClip final : public Object {
public:
    /// Frames in one block of a streamed clip: 93 ms at 44.1 kHz, so one read stays short.
    static constexpr std::size_t BlockFrames = 4096;

    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    /// A streamed clip of `frames` frames.
    AudioClip(std::string name, int channels, int frequency, std::size_t frames, std::unique_ptr<AudioStream> stream);
    /// A clip from signed 16-bit samples (interleaved).
    static std::shared_ptr<AudioClip> FromS16(std::string name, int channels, int frequency,
                                              const std::int16_t* samples, std::size_t count);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int Frequency() const { return _frequency; } ///< Frames per second.
    /// Sample frames (one sample per channel each).
    [[nodiscard]] std::size_t Frames() const { return _frames; }
    [[nodiscard]] float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_frequency); }
    [[nodiscard]] bool Streamed() const { return _stream != nullptr; }
    /// Every sample. A streamed clip decodes itself whole for this (tools and tests measure sounds
    /// this way; playback never asks).
    [[nodiscard]] const std::vector<float>& Samples() const;
    /// One sample; a channel past the clip's last reads the last one (a mono clip feeds both sides).
    [[nodiscard]] float Sample(std::size_t frame, int channel) const {
        const int c = channel < _channels ? channel : _channels - 1;
        if (_stream) return StreamedSample(frame, c);
        return _samples[frame * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(c)];
    }

private:
    struct Block {
        std::size_t first = SIZE_MAX; ///< Its first frame; none yet while SIZE_MAX.
        std::uint64_t used = 0;       ///< When it was last read, for replacing the oldest.
        std::vector<float> samples;
    };
    static constexpr std::size_t Blocks = 4; ///< Enough for a loop's end and start, and a voice or two.

    [[nodiscard]] float StreamedSample(std::size_t frame, int channel) const;

    std::string _name;
    int _channels;
    int _frequency;
    std::size_t _frames = 0;
    mutable std::vector<float> _samples; ///< All of them; for a streamed clip only once asked for.
    std::unique_ptr<AudioStream> _stream;
    // The streamed clip's decoded blocks: a cache, which reading changes but the sound never does.
    mutable std::array<Block, Blocks> _blocks;
    mutable std::size_t _lastBlock = 0;
    mutable std::uint64_t _reads = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
