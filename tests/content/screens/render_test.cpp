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
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// The HUD with the wallet, and the settings panel over it, drawn through the real GL device at
/// half the reference size and kept as pictures beside the test program.
class ScreenShots : public testing_support::Screens {
protected:
    void SetUp() override {
        try {
            context = std::make_unique<HeadlessGlContext>();
            graphics.SetDevice(std::make_shared<GlRenderDevice>());
        } catch (const GlUnavailable& e) {
            FAIL() << "the renderer cannot start: " << e.what();
        }
        SetScreen({Width, Height});
        SceneObject& eye = SceneObject::Create("camera");
        auto& camera = eye.Add<Camera>();
        camera.clearMode = ClearMode::SolidColor;
        camera.backgroundColor = Color::Hex("#FFE9BE");

        GameUI& hud = Screen<GameUI>();
        hud.SetActive(true);
        hud.TimeWidget->Init(3, 9, 5);
        hud.SetThrowButtonActive(true);
        hud.ShowNewLabel(true);
        Screen<ProgressionUI>().SetActive(true);
        Screen<ProgressionUI>()._progressBar->SetFillAmount(0.62f);
        Screen<ProgressionUI>()._percentage->SetText("62%");
        Screen<ProgressionUI>()._level->SetText("3");
        wallet->ShowUIWallet();
        Screen<WalletUI>().Coins->UpdateCount(128.4f);
    }

    /// The colour at a point given in reference units from the upper left.
    Vec3 At(Vec2 reference) {
        const int x = static_cast<int>(reference.x * 0.5f);
        const int y = static_cast<int>(reference.y * 0.5f);
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }

    void Shoot(const char* name) {
        Step(40);
        ASSERT_TRUE(graphics.ReadPixels(pixels, width, height));
        ASSERT_EQ(width, Width);
        const auto shot = std::filesystem::path(CM_TEST_OUTPUT) / name;
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string())) << shot;
    }

    static bool Near(Vec3 a, Color b, float tolerance = 0.06f) {
        return glm::all(glm::lessThan(glm::abs(a - Vec3(b.r, b.g, b.b)), Vec3(tolerance)));
    }

    std::unique_ptr<HeadlessGlContext> context;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(ScreenShots, HudWithTheWallet) {
    Shoot("screens_hud.png");
    EXPECT_TRUE(Near(At({700, 110}), Color::Hex("#FFF6E3"))) << "the wallet pill";
    EXPECT_TRUE(Near(At({900, 300}), Color::Hex("#28C0AC"), 0.1f)) << "the shop button's teal";
    EXPECT_TRUE(Near(At({540, 1400}), Color::Hex("#FFE9BE"))) << "the open middle of the screen";
}

TEST_F(ScreenShots, SettingsOverTheHud) {
    SettingsUI& settings = Screen<SettingsUI>();
    settings.SoundToggle->SetIsOnWithoutNotify(true);
    settings.MusicToggle->SetIsOnWithoutNotify(true);
    settings.Open();
    Shoot("screens_settings.png");
    const Color wall = Color::Hex("#FFE9BE"), dim = Color::Hex("#281A5C");
    const Color veiled =
        Color::Rgb(wall.r * 0.3f + dim.r * 0.7f, wall.g * 0.3f + dim.g * 0.7f, wall.b * 0.3f + dim.b * 0.7f);
    EXPECT_TRUE(Near(At({540, 60}), veiled, 0.08f)) << "the veil over the HUD";
    EXPECT_TRUE(Near(At({200, 1700}), Color::Hex("#FFF6E3"))) << "the window's panel";
}

} // namespace
