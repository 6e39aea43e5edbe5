/*
 * Draws the HUD, alone and under the settings panel, and compares a few points of each picture
 * with the expected colours. SetUp starts the GL device and fills the widgets with fixed values,
 * so the pictures do not depend on a running game; Shoot then lets the screen settle and keeps the
 * picture, and must come before the points are read. The points are in reference units, twice the
 * picture's pixels, which is why an x of 900 is valid in a picture 540 wide.
 */
#include "screens_fixture.h"

#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/screens/game_ui.h"
#include "game/screens/progression_ui.h"
#include "game/screens/settings_ui.h"
#include "game/screens/time_widget.h"
#include "game/screens/wallet_master_ui.h"
#include "game/screens/wallet_ui.h"
#include "support/gl_pictures.h"

using namespace engine;

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// The HUD with the wallet, and the settings panel over it, drawn through the real GL device at
/// half the reference size and kept as pictures beside the test program.
class ScreenShots : public testing_support::GlPictures<testing_support::Screens> {
protected:
    void SetUp() override {
        // If the device cannot start, the assertion leaves SetUp at once and the test body is not
        // run.
        ASSERT_NO_FATAL_FAILURE(StartGl({Width, Height}, Color::Hex("#FFE9BE")));

        GameUI& hud = Screen<GameUI>();
        hud.SetActive(true);
        hud.TimeWidget->Init(3, 9, 5);
        hud.SetThrowButtonActive(true);
        hud.ShowNewLabel(true);
        Screen<ProgressionUI>().SetActive(true);
        // The bar and its label are set separately, so the two values have to be kept in agreement
        // by hand.
        Screen<ProgressionUI>()._progressBar->SetFillAmount(0.62f);
        Screen<ProgressionUI>()._percentage->SetText("62%");
        Screen<ProgressionUI>()._level->SetText("3");
        wallet->ShowUIWallet();
        Screen<WalletUI>().Coins->UpdateCount(128.4f);
    }

    void Shoot(const char* name) {
        Step(40);
        Keep(name);
    }
};

TEST_F(ScreenShots, HudWithTheWallet) {
    Shoot("screens_hud.png");
    EXPECT_TRUE(Near(At({700, 110}), Color::Hex("#FFF6E3"))) << "the wallet pill";
    EXPECT_TRUE(Near(At({900, 300}), Color::Hex("#28C0AC"), 0.1f)) << "the shop button's teal";
    EXPECT_TRUE(Near(At({540, 1400}), Color::Hex("#FFE9BE"))) << "the open middle of the screen";
}

TEST_F(ScreenShots, SettingsOverTheHud) {
    SettingsUI& settings = Screen<SettingsUI>();
    // The toggles are set without notifying, so their listeners do not act on a change that only
    // prepares the picture.
    settings.SoundToggle->SetIsOnWithoutNotify(true);
    settings.MusicToggle->SetIsOnWithoutNotify(true);
    settings.Open();
    Shoot("screens_settings.png");
    const Color wall = Color::Hex("#FFE9BE"), dim = Color::Hex("#281A5C");
    // The expected colour is 30% wall and 70% veil: for red, 255 * 0.3 + 40 * 0.7 gives 104.5 out
    // of 255.
    const Color veiled =
        Color::Rgb(wall.r * 0.3f + dim.r * 0.7f, wall.g * 0.3f + dim.g * 0.7f, wall.b * 0.3f + dim.b * 0.7f);
    EXPECT_TRUE(Near(At({540, 60}), veiled, 0.08f)) << "the veil over the HUD";
    EXPECT_TRUE(Near(At({200, 1700}), Color::Hex("#FFF6E3"))) << "the window's panel";
}

} // namespace
