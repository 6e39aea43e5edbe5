#include "content/play/play_rig.h"
#include "engine/audio/audio_device.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/framework/services/wallet_service.h"
#include "game/framework/storage/storages.h"
#include "game/screens/game_ui.h"
#include "game/screens/settings_ui.h"
#include "game/screens/ui_controller.h"
#include "platform/audio/ogg_decoder.h"
#include "support/recording_audio_device.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace play_testing;
using Drovi::Storages::Storages;

namespace {

/// The real game and its real sounds, with the music saved off so that only effects are heard,
/// played by touch.
class ButtonSounds : public PlayRig {
protected:
    void Start() {
        engine::Preferences prefs(files);
        prefs.SetInt(Storages::DATA_VERSION_KEY, Storages::DATA_VERSION);
        prefs.Save();
        files->files["GameStorage.json"] = R"({"MusicEnabled":false,"CompletedTutorialsIndexes":[0,1,2,3,4]})";
        game.setUp = [this](engine::Application& app) {
            app.SetDevice<engine::AudioDevice>(device);
            app.SetDevice<engine::AudioDecoder>(std::make_shared<engine::OggDecoder>());
        };
        StartInTheShop();
    }
    /// The loudest sample handed to the sound card while `act` runs and for the time after it.
    float Loudest(const std::function<void()>& act, float seconds = 0.4f) {
        device->received.clear();
        act();
        StepSeconds(seconds);
        float peak = 0;
        for (float v : device->received)
            peak = std::max(peak, std::fabs(v));
        return peak;
    }
    void TapOn(const engine::Component& control) { ASSERT_TRUE(bot().TapUi(control)); }

    std::shared_ptr<testing_support::RecordingAudioDevice> device =
        std::make_shared<testing_support::RecordingAudioDevice>();
};

constexpr float kSilent = 1e-6f;
constexpr float kHeard = 0.02f;

TEST_F(ButtonSounds, ButtonsAndTheSettingsVeilClickAsLongAsTheSoundIsOn) {
    Start();
    GameUI& hud = UIController::Instance->Get<GameUI>();
    SettingsUI& settings = UIController::Instance->Get<SettingsUI>();
    EXPECT_LT(Loudest([] {}), kSilent) << "no music, no effect";

    EXPECT_GT(Loudest([&] { TapOn(*hud.SettingsButton); }), kHeard) << "the HUD's settings button";
    ASSERT_TRUE(settings.Owner().ActiveInHierarchy());
    // The veil around the window closes the settings when a finger lifts off it.
    EXPECT_GT(Loudest([&] { bot().Tap({540, 2300}); }), kHeard) << "the veil";
    EXPECT_FALSE(settings.Owner().ActiveInHierarchy());
    EXPECT_GT(Loudest([&] { TapOn(*hud.ProductsButton); }), kHeard) << "the shop button";
    bot().Tap({540, 40}); // the shop's veil closes it
    StepSeconds(0.5f);

    // With the sound switched off in the settings, the same taps are silent.
    TapOn(*hud.SettingsButton);
    StepSeconds(0.5f);
    TapOn(*settings.SoundToggle);
    EXPECT_FALSE(Storages::Get<GameStorage>().Data.SoundEnabled);
    EXPECT_LT(Loudest([&] { TapOn(*settings._closeButton); }, 0.6f), kSilent) << "the settings' close button";
    EXPECT_FALSE(settings.Owner().ActiveInHierarchy());
    EXPECT_LT(Loudest([&] { TapOn(*hud.ProductsButton); }), kSilent) << "the shop button";
}

} // namespace

namespace {

// Every landing coin of the wallet sounds, and the most coins one sum sends land within a few frames,
// at the game's own frame time and in a window whose slow frames gather several landings.
TEST_F(ButtonSounds, TheLargestShowerOfWalletCoinsStaysBelowFullScale) {
    const std::vector<std::vector<float>> frameLengths = {{}, {0.017f, 0.017f, 0.06f, 0.033f, 0.045f}};
    for (const auto& lengths : frameLengths) {
        SCOPED_TRACE(lengths.empty() ? "fixed frames" : "a window's frames");
        std::size_t next = 0;
        game.frameSeconds = lengths.empty() ? std::function<float()>()
                                            : [&lengths, next]() mutable { return lengths[next++ % lengths.size()]; };
        Start();
        const float peak = Loudest(
            [] { WalletService::Instance->AddAnimatedCoins(1000, nullptr, std::nullopt, true, CurrencySource::None); },
            1.5f);
        EXPECT_GT(peak, kHeard);
        EXPECT_LT(peak, 1.0f);
        Quit();
    }
}

} // namespace
