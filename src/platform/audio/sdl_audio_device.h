#pragma once

#include "engine/audio/audio_device.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The sound card through SDL: a stereo float stream that the engine's mix is queued on from the
/// game's own thread. When no sound device can be opened it opens the silent `dummy` driver
/// instead, so the game runs the same without sound.
class SdlAudioDevice final : public AudioDevice {
public:
    /// Opens the default device, or the silent one; null only when SDL cannot open even that.
    static std::unique_ptr<SdlAudioDevice> Open(int rate = 48000);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    [[nodiscard]] int SampleRate() const override { return _rate; }
    [[nodiscard]] int FramesWanted() const override;
    void Submit(const float* frames, int count) override;
    void SetVolume(float volume) override;
    /// True when it fell back to the silent driver.
    [[nodiscard]] bool Silent() const { return _silent; }

private:
    SdlAudioDevice(std::uint32_t id, int rate, bool silent);

    std::uint32_t _id;
    int _rate;
    bool _silent;
    float _volume = 1;
    std::vector<float> _scaled; ///< Scratch for volume scaling, sized once.
};

} // namespace engine
