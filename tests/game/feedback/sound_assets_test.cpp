#include "engine/core/assets.h"
#include "game/feedback/listener_assets.h"
#include "game/feedback/sounds_listener.h"
#include "game/framework/configs/audio_config.h"
#include "game/framework/configs/config.h"
#include "platform/audio/ogg_decoder.h"
#include "sounds/sound_measure.h"
#include "support/engine_fixture.h"

#include <filesystem>
#include <map>

namespace {

/// Every clip the game plays, with the loudest volume any clip set plays it at.
std::map<std::string, float> PlayedClips() {
    std::map<std::string, float> volumes;
    const auto note = [&](const AudioServiceData& set, bool music) {
        for (const std::string& clip : set.clips)
            volumes[clip] = std::max(volumes[clip], music ? 1.0f : set.volume); // the music plays at full volume
    };
    const AudioConfig* config = Drovi::Configs::Configs::Get<AudioConfig>();
    note(config->ButtonSounds, false);
    note(config->MainTheme, true);
    note(config->ExtraTheme, true);
    for (const auto& listener : Drovi::Events::ListenerAssets::LoadAll()) {
        if (const auto* sounds = dynamic_cast<const Drovi::Events::SoundsListener*>(listener.get())) {
            for (const auto& entry : sounds->ListenDatas)
                note(entry.SoundData, false);
        }
    }
    return volumes;
}

class SoundAssets : public testing_support::EngineTest {
protected:
    ~SoundAssets() override { Drovi::Configs::Configs::Reset(); }
};

} // namespace

// The shipped files as the game decodes them: nothing at full scale, every theme a loop of 40 s
// or more that joins without a click, every effect starting and ending in silence, and the music
// at its loudest under every effect at its loudest as the clip sets play them.
TEST_F(SoundAssets, NoClippingNoClicksAndTheMusicUnderTheEffects) {
    const AudioConfig* config = Drovi::Configs::Configs::Get<AudioConfig>();
    ASSERT_NE(config, nullptr);
    std::vector<std::string> themes = config->MainTheme.clips;
    themes.insert(themes.end(), config->ExtraTheme.clips.begin(), config->ExtraTheme.clips.end());
    const auto isTheme = [&](const std::string& clip) {
        return std::find(themes.begin(), themes.end(), clip) != themes.end();
    };

    engine::OggDecoder decoder;
    float loudestMusic = -200, quietestEffect = 0;
    std::string quietest;
    const std::map<std::string, float> clips = PlayedClips();
    ASSERT_GE(clips.size(), 18u) << "the wallet plays its coin itself";
    for (const auto& [file, volume] : clips) {
        const auto clip = decoder.Load(engine::Assets::Resolve("audio/" + file));
        ASSERT_NE(clip, nullptr) << file;
        const bool loop = isTheme(file);
        const sounds::Figures f = sounds::Measure(clip->Samples(), clip->Channels(), clip->Frequency(), loop);
        EXPECT_LT(f.peakDb, -0.5f) << file;
        if (loop) {
            EXPECT_GE(clip->Length(), 40.0f) << file;
            EXPECT_LE(f.seamStep, f.typicalStep) << file;
            EXPECT_LE(f.seamRoughness, 1.0f) << file;
            loudestMusic = std::max(loudestMusic, f.loudestDb + sounds::ToDb(volume));
        } else {
            EXPECT_LT(f.edgeLevel, 0.01f) << file;
            const float heard = f.loudestDb + sounds::ToDb(volume);
            if (heard < quietestEffect) {
                quietestEffect = heard;
                quietest = file;
            }
        }
    }
    EXPECT_LT(loudestMusic, quietestEffect - 3) << "the music drowns " << quietest;
}
