#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A decoded sound: interleaved float samples in -1..1 with their channel count and rate.
/// Clips are shared and never change once made.
class AudioClip final : public Object {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    /// A clip from signed 16-bit samples (interleaved).
    static std::shared_ptr<AudioClip> FromS16(std::string name, int channels, int frequency,
                                              const std::int16_t* samples, std::size_t count);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int Frequency() const { return _frequency; } ///< Frames per second.
    /// Sample frames (one sample per channel each).
    [[nodiscard]] std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    [[nodiscard]] float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_frequency); }
    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }
    /// One sample; a channel past the clip's last reads the last one (a mono clip feeds both sides).
    [[nodiscard]] float Sample(std::size_t frame, int channel) const {
        const int c = channel < _channels ? channel : _channels - 1;
        return _samples[frame * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(c)];
    }

private:
    std::string _name;
    int _channels;
    int _frequency;
    std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
