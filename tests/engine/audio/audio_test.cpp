/*
 * Checks the mixer's output by its peak level, mostly by calling the mix directly and partly by
 * stepping the application. The test tone has amplitude 1, so a peak equals the product of source
 * volume, one-shot scale and group gain, and sounds that overlap in phase add up. Snapshot fades
 * and the device feed advance with application steps.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace engine;

namespace {

/// A device that keeps what it is given and asks for a fixed amount per frame.
struct RecordingDevice final : AudioDevice {
    std::vector<float> received;
    int perFrame = 800;
    float gain = 1;
    [[nodiscard]] int SampleRate() const override { return 48000; }
    [[nodiscard]] int FramesWanted() const override { return perFrame; }
    void Submit(const float* frames, int count) override {
        // The count is in stereo frames, so twice as many floats are copied.
        received.insert(received.end(), frames, frames + 2 * count);
    }
    void SetVolume(float volume) override { gain = volume; }
};

/// A steady tone of amplitude 1 (a square wave, so every sample is +1 or -1).
AudioClipPtr Tone(float seconds, int rate = 48000, int channels = 1) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate) * channels);
    // The sign flips every 24 frames. Dividing by the channel count first gives all channels of a
    // frame the same value.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / channels / 24) % 2 ? 1.0f : -1.0f;
    return std::make_shared<AudioClip>("tone", channels, rate, std::move(samples));
}

float Peak(const std::vector<float>& buffer) {
    float peak = 0;
    for (float v : buffer) {
        // A NaN would slip through std::max unnoticed, because comparing with it is false.
        // Returning infinity makes any peak check with a finite bound fail.
        if (!std::isfinite(v)) return std::numeric_limits<float>::infinity();
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

class AudioTest : public testing_support::EngineTest {
protected:
    AudioSystem& audio = app.AddModule<AudioSystem>();
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
    std::vector<float> out = std::vector<float>(2 * 480);

    float MixPeak() {
        // 480 frames are 0.01 s at 48000 Hz, so each call also moves playing sources on by that
        // much.
        audio.Mix(out.data(), 480);
        return Peak(out);
    }
};

} // namespace

TEST_F(AudioTest, SilenceUntilPlayedAndWhileMutedOrPaused) {
    EXPECT_EQ(MixPeak(), 0.0f) << "no clip playing";
    source.clip = Tone(1);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(MixPeak(), 1.0f, 1e-4f);
    EXPECT_NEAR(source.Time(), 0.01f, 1e-4f);

    source.mute = true;
    EXPECT_EQ(MixPeak(), 0.0f);
    source.mute = false;
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    const float paused = source.Time();
    EXPECT_EQ(MixPeak(), 0.0f);
    EXPECT_EQ(source.Time(), paused);
    source.UnPause();
    EXPECT_GT(MixPeak(), 0.0f);
    source.Owner().SetActive(false);
    EXPECT_EQ(MixPeak(), 0.0f);
    EXPECT_FALSE(source.IsPlaying()) << "disabling stops the source";
}

TEST_F(AudioTest, GroupVolumesInDecibelsAndSnapshots) {
    source.clip = Tone(1);
    source.loop = true;
    source.output = audio.Mixer().FindGroup("SFX");
    source.volume = 0.5f;
    source.Play();
    EXPECT_NEAR(MixPeak(), 0.5f, 1e-4f);
    // -6.0206 dB is a gain of one half, which takes the source's 0.5 down to 0.25.
    ASSERT_TRUE(audio.Mixer().SetFloat("SFXVolume", -6.0206f));
    EXPECT_NEAR(MixPeak(), 0.25f, 1e-3f);
    EXPECT_FALSE(audio.Mixer().SetFloat("Nothing", 0));
    audio.Mixer().SetFloat("MasterVolume", -80);
    // The decibel formula alone would leave a gain of 0.0001 at -80; the exact zero shows that
    // this level counts as silence.
    EXPECT_EQ(MixPeak(), 0.0f);
    audio.Mixer().ClearFloat("MasterVolume");
    audio.Mixer().ClearFloat("SFXVolume");

    audio.Mixer().AddSnapshot("Quiet", {{"SFXVolume", -20}});
    EXPECT_FALSE(audio.Mixer().TransitionTo("Missing", 1));
    ASSERT_TRUE(audio.Mixer().TransitionTo("Quiet", 1));
    StepSeconds(0.5f);
    // Half of the one-second fade from 0 to -20 dB, interpolated in decibels. At the end, -20 dB
    // is a gain of 0.1, and 0.1 * 0.5 gives the peak of 0.05.
    EXPECT_NEAR(*audio.Mixer().GetFloat("SFXVolume"), -10.0f, 0.5f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(*audio.Mixer().GetFloat("SFXVolume"), -20.0f);
    EXPECT_NEAR(MixPeak(), 0.05f, 1e-3f);
}

TEST_F(AudioTest, OneShotsLayerAndEnd) {
    source.clip = Tone(1);
    source.volume = 0.25f;
    source.Play();
    // The one-shot lasts 240 frames, half of one mix. Its scale multiplies the source volume, so
    // the first peak is 0.25 + 0.25 * 2 = 0.75 and the second mix holds the clip alone.
    source.PlayOneShot(Tone(0.005f), 2);
    EXPECT_NEAR(MixPeak(), 0.75f, 1e-4f) << "the one-shot plays over the clip";
    EXPECT_NEAR(MixPeak(), 0.25f, 1e-4f) << "and is gone after its length";
    source.Stop();
    EXPECT_EQ(MixPeak(), 0.0f);

    // One clip started three times before a mix is one sound at the loudest scale; started again
    // once it sounds, it layers.
    source.volume = 0.25f;
    const AudioClipPtr tick = Tone(0.05f);
    source.PlayOneShot(tick, 1);
    source.PlayOneShot(tick, 2);
    source.PlayOneShot(tick, 1);
    EXPECT_NEAR(MixPeak(), 0.5f, 1e-4f);
    // The first tick is 480 frames in, a whole number of 48-frame periods, so the new one lines up
    // with it and the peaks add: 0.5 + 0.5.
    source.PlayOneShot(tick, 2);
    EXPECT_NEAR(MixPeak(), 1.0f, 1e-4f);

    // A scale found by dividing by a silent source's volume stays out of the mix.
    source.volume = 0;
    // The scale is infinite, and infinity times a volume of 0 is NaN, which Peak would report as
    // infinity.
    source.PlayOneShot(Tone(0.005f), 1.0f / source.volume);
    EXPECT_EQ(MixPeak(), 0.0f);
}

TEST_F(AudioTest, ClipsEndOrLoopAndPitchChangesTheirPace) {
    source.clip = Tone(0.1f, 24000, 2);
    source.pitch = 2;
    source.Play();
    StepSeconds(0.04f);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying()) << "twice as fast: over after 0.05 s";

    source.loop = true;
    source.pitch = 1;
    source.Play();
    StepSeconds(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    // 0.25 s into a 0.1 s loop is two full passes and 0.05 s of the third.
    EXPECT_NEAR(source.Time(), 0.05f, 0.01f);
}

TEST_F(AudioTest, TheDeviceIsFedTheMix) {
    auto device = std::make_shared<RecordingDevice>();
    app.SetDevice<AudioDevice>(device);
    source.clip = Tone(1);
    source.Play();
    Step(2);
    // Two steps of 800 frames with two floats each: 3200 values, so the device gets exactly what
    // it asks for per step.
    ASSERT_EQ(device->received.size(), 2u * 2 * 800);
    EXPECT_NEAR(Peak(device->received), 1.0f, 1e-4f);
}
