/*
 * Mixes the listed sources into one buffer on each Draw and passes it to the device in chunks.
 * Sources add to what is there, so Mix has to clear the buffer first.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem::AudioSystem(std::shared_ptr<AudioMixer> mixer)
    : _mixer(std::move(mixer))
    , _registry(std::make_shared<Registry>()) {
    _registry->sources.reserve(64);
    _buffer.resize(static_cast<std::size_t>(kMaxFramesPerMix) * 2);
}

int AudioSystem::Rate() const {
    auto* app = Application::Current();
    const AudioDevice* device = app ? app->Device<AudioDevice>() : nullptr;
    return device ? device->SampleRate() : kDefaultRate;
}

std::size_t AudioSystem::SourceCount() const { return _registry->sources.size(); }

void AudioSystem::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    const int rate = Rate();
    const float master = std::clamp(volume, 0.0f, 1.0f);
    // A source may stop itself while mixing but not leave the list, so a plain walk is safe.
    for (AudioSource* s : _registry->sources) {
        if (!s->IsActiveAndEnabled()) continue;
        AudioMixerGroup* group = s->output.Get();
        // A group's gain already includes its parents, so the master group's gain stands in only
        // when no group is set.
        const float gain = master * (group ? group->Gain() : _mixer->Master().Gain());
        s->Mix(out, frames, rate, gain);
    }
}

void AudioSystem::Draw() {
    Application& app = Application::Get();
    const float seconds = app.GetTime().unscaledDeltaTime;
    // Runs before the mixing, so this frame's sound already has the new volumes.
    _mixer->Update(seconds);
    AudioDevice* device = app.Device<AudioDevice>();
    int wanted = 0;
    if (device) {
        wanted = device->FramesWanted();
    } else {
        // Carries the fraction over: 1/144 second owes 333.33 frames, so 333 are mixed and 0.33
        // waits.
        _owed += static_cast<double>(seconds) * kDefaultRate;
        wanted = static_cast<int>(_owed);
        _owed -= wanted;
    }
    while (wanted > 0) {
        // The buffer holds one chunk: 20000 frames go out as 8192, 8192 and 3616.
        const int frames = std::min(wanted, kMaxFramesPerMix);
        Mix(_buffer.data(), frames);
        if (device) device->Submit(_buffer.data(), frames);
        wanted -= frames;
    }
}

} // namespace engine
