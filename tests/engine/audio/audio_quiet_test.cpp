/*
 * Mixes three looping sources, each with a one-shot on top, while a mixer snapshot fades in, and
 * checks that the counted frames allocate nothing. The device discards what it receives, so the
 * mixing path runs without sound hardware.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::AllocationCounter;

namespace {

struct NullDevice final : AudioDevice {
    [[nodiscard]] int SampleRate() const override { return 44100; }
    [[nodiscard]] int FramesWanted() const override { return 735; }
    void Submit(const float*, int) override {}
    void SetVolume(float) override {}
};

class AudioQuietFrame : public testing_support::EngineTest {};

} // namespace

TEST_F(AudioQuietFrame, MixingAllocatesNothing) {
    auto& audio = app.AddModule<AudioSystem>();
    app.SetDevice<AudioDevice>(std::make_shared<NullDevice>());
    // Four seconds at 22050 Hz, half the device's rate: the mixer has to resample, and the
    // one-shots are still sounding when the count ends.
    auto clip = std::make_shared<AudioClip>("hum", 1, 22050, std::vector<float>(22050 * 4, 0.5f));
    for (const char* name : {"MainMusic", "ExtraLevelMusic", "SFX"}) {
        auto& source = SceneObject::Create(name).Add<AudioSource>();
        source.clip = clip;
        source.loop = true;
        source.output = audio.Mixer().FindGroup("Music");
        source.Play();
        source.PlayOneShot(clip, 0.5f);
    }
    audio.Mixer().AddSnapshot("Quiet", {{"MusicVolume", -10}});
    audio.Mixer().TransitionTo("Quiet", 1);
    Step(5);
    AllocationCounter::Arm();
    Step(60);
    EXPECT_EQ(AllocationCounter::Disarm(), 0u);
}
