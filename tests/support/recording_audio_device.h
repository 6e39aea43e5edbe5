#pragma once

#include "engine/audio/audio_device.h"

#include <vector>

namespace testing_support {

/// A sound card that keeps everything it is handed, stereo frames interleaved, and asks for one
/// frame's worth (800 frames at 48 kHz) each frame.
class RecordingAudioDevice final : public engine::AudioDevice {
public:
    std::vector<float> received;
    [[nodiscard]] int SampleRate() const override { return 48000; }
    [[nodiscard]] int FramesWanted() const override { return 800; }
    void Submit(const float* frames, int count) override {
        received.insert(received.end(), frames, frames + 2 * count);
    }
    void SetVolume(float) override {}
};

} // namespace testing_support
