#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : _name(std::move(name))
    , _channels(channels)
    , _frequency(frequency)
    , _samples(std::move(samples)) {
    if (channels < 1 || frequency < 1) throw std::invalid_argument("an audio clip needs channels and a rate");
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(channels));
}

std::shared_ptr<AudioClip> AudioClip::FromS16(std::string name, int channels, int frequency,
                                              const std::int16_t* samples, std::size_t count) {
    std::vector<float> converted(count);
    for (std::size_t i = 0; i < count; ++i)
        converted[i] = static_cast<float>(samples[i]) / 32768.0f;
    return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(converted));
}

} // namespace engine
