#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/application.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

/// The sound step of the frame (an engine module): at the end of each frame it mixes every
/// active source through the mixer's groups and hands the result to the `AudioDevice` of the
/// application. Without a device it still mixes as much as the frame lasted, so sources keep
/// time and end, and a test can read the mix with `Mix`.
class AudioSystem final : public EngineModule {
public:
    static constexpr int kDefaultRate = 48000;
    static constexpr int kMaxFramesPerMix = 8192;

    explicit AudioSystem(std::shared_ptr<AudioMixer> mixer = AudioMixer::Standard());

    [[nodiscard]] AudioMixer& Mixer() { return *_mixer; }
    [[nodiscard]] const std::shared_ptr<AudioMixer>& MixerPtr() const { return _mixer; }
    /// The whole output's volume, 0..1 (the settings' master switch).
    float volume = 1;

    /// Mixes `frames` stereo frames into `out` (overwritten) and moves every source on.
    void Mix(float* out, int frames);
    /// The rate the mix runs at: the device's, or the default without one.
    [[nodiscard]] int Rate() const;
    [[nodiscard]] std::size_t SourceCount() const;

    void Draw() override;

private:
    friend class AudioSource;
    struct Registry {
        std::vector<AudioSource*> sources;
    };
    std::shared_ptr<AudioMixer> _mixer;
    std::shared_ptr<Registry> _registry;
    std::vector<float> _buffer;
    double _owed = 0; ///< Frames of time not yet mixed while there is no device.
};

} // namespace engine
