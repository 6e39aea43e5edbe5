/*
 * Runs the whole game into a recording audio device and judges sound by the peak of the samples
 * received. Start puts the two switches in the saved record, boots the game and waits for the
 * start level; the tests then flip toggles or raise the sign's event and measure with Loudest. The
 * measuring windows follow one another in game time, so a sound begun in one can ring into the
 * next unless steps are spent between them.
 */
#include "content/scenes/game_start.h"
#include "engine/storage/preferences.h"
#include "engine/ui/toggle.h"
#include "game/feedback/audio_service.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/storage/storages.h"
#include "game/screens/settings_ui.h"
#include "game/screens/ui_controller.h"
#include "platform/audio/ogg_decoder.h"
#include "support/memory_files.h"
#include "support/recording_audio_device.h"
#include "support/rig.h"

#include <cmath>

using Drovi::Storages::Storages;

namespace {

/// The real game with its real sounds, started from a saved record that holds the two switches.
class AudioOutput : public testing_support::Rig {
protected:
    void Start(bool sound, bool music) {
        auto files = std::make_shared<testing_support::MemoryFiles>();
        auto prefs = std::make_shared<engine::Preferences>(files);
        prefs->SetInt(Storages::DATA_VERSION_KEY, Storages::DATA_VERSION);
        // Must be in place before StartGame. Start(false, true) writes
        // {"SoundEnabled":false,"MusicEnabled":true}.
        files->files["GameStorage.json"] = std::string("{\"SoundEnabled\":") + (sound ? "true" : "false") +
                                           ",\"MusicEnabled\":" + (music ? "true" : "false") + "}";
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(prefs);
        app.SetDevice<engine::AudioDevice>(device);
        app.SetDevice<engine::AudioDecoder>(std::make_shared<engine::OggDecoder>());
        content::StartGame(app);
        ASSERT_TRUE(RunUntil(
            [] {
                return SceneService::Instance &&
                       SceneService::Instance->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX;
            },
            6));
        StepSeconds(1); // the music has faded in
    }
    /// The loudest sample handed to the device over the next `seconds`.
    float Loudest(float seconds) {
        // Dropping the earlier samples limits the peak to this call's window. Magnitudes are
        // compared, so a trough of -0.3 counts as 0.3.
        device->received.clear();
        StepSeconds(seconds);
        float peak = 0;
        for (float v : device->received)
            peak = std::max(peak, std::fabs(v));
        return peak;
    }
    SettingsUI& Settings() { return UIController::Instance->Get<SettingsUI>(); }

    // Shared with the app, so the test can read what the game played.
    std::shared_ptr<testing_support::RecordingAudioDevice> device =
        std::make_shared<testing_support::RecordingAudioDevice>();
};

constexpr float kSilent = 1e-6f;

} // namespace

TEST_F(AudioOutput, SavedSwitchesOffLeaveTheOutputSilentAndTheSettingsTurnEachBackOn) {
    Start(false, false);
    EXPECT_LT(Loudest(0.5f), kSilent) << "no music";
    GameEvents::OnSignBoardClicked.Invoke();
    EXPECT_LT(Loudest(0.5f), kSilent) << "no effect either";
    StepSeconds(1); // the muted bell has rung out

    Settings().SoundToggle->SetIsOn(true);
    EXPECT_TRUE(Storages::Get<GameStorage>().Data.SoundEnabled);
    EXPECT_GT(Loudest(0.5f), 0.01f) << "the switch clicks once sound is on";
    // This window opens half a second after the switch was flipped, so it also relies on the click
    // having died away by then.
    EXPECT_LT(Loudest(0.3f), kSilent) << "the music stays off";
    GameEvents::OnSignBoardClicked.Invoke();
    EXPECT_GT(Loudest(0.5f), 0.05f) << "the sign's bell is heard";

    Settings().MusicToggle->SetIsOn(true);
    EXPECT_TRUE(Storages::Get<GameStorage>().Data.MusicEnabled);
    EXPECT_GT(Loudest(1), 0.01f) << "the music is heard";
}

TEST_F(AudioOutput, TheMusicPlaysUnderTheEffectsUntilItsSwitchIsTurnedOff) {
    Start(true, true);
    // The music alone sets the baseline: at a peak of 0.1, the window with the bell has to exceed
    // 0.2.
    const float music = Loudest(2);
    EXPECT_GT(music, 0.01f);
    GameEvents::OnSignBoardClicked.Invoke();
    EXPECT_GT(Loudest(0.5f), 2 * music) << "the effect stands out over the music";
    StepSeconds(1);

    Settings().MusicToggle->SetIsOn(false);
    EXPECT_FALSE(Storages::Get<GameStorage>().Data.MusicEnabled);
    StepSeconds(0.5f); // the switch's click rings out
    EXPECT_LT(Loudest(0.5f), kSilent);
    // With the music already off, silence after the next sign event shows that the effect itself
    // is muted.
    Settings().SoundToggle->SetIsOn(false);
    StepSeconds(0.5f);
    GameEvents::OnSignBoardClicked.Invoke();
    EXPECT_LT(Loudest(0.5f), kSilent);
}
