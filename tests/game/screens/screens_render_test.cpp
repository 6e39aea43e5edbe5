#include "screens_rig.h"

#include "content/screens/product_icon_studio.h"
#include "engine/graphics/camera.h"
#include "game/framework/configs/progression_config.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/wallet_master_ui.h"
#include "game/screens/wallet_ui.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// The price, level-up and day-end screens drawn through the real GL device at half the
/// reference size, kept as pictures beside the test program.
class ResultShots : public testing_support::ScreensRig {
protected:
    void SetUp() override {
        try {
            context = std::make_unique<HeadlessGlContext>();
            graphics.SetDevice(std::make_shared<GlRenderDevice>());
        } catch (const GlUnavailable& e) {
            FAIL() << "the renderer cannot start: " << e.what();
        }
        SetScreen({Width, Height});
        auto& camera = SceneObject::Create("camera").Add<Camera>();
        camera.clearMode = ClearMode::SolidColor;
        camera.backgroundColor = Color::Hex("#FFE9BE");
        SceneObject::Create("icons").Add<content::ProductIconStudio>();
    }

    /// The colour at a point given in reference units from the upper left.
    Vec3 At(Vec2 reference) const {
        const int x = static_cast<int>(reference.x * 0.5f);
        const int y = static_cast<int>(reference.y * 0.5f);
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }
    static bool Near(Vec3 a, Color b, float tolerance = 0.08f) {
        return glm::all(glm::lessThan(glm::abs(a - Vec3(b.r, b.g, b.b)), Vec3(tolerance)));
    }
    void Shoot(const char* name) {
        Step(40);
        ASSERT_TRUE(graphics.ReadPixels(pixels, width, height));
        const auto shot = std::filesystem::path(CM_TEST_OUTPUT) / name;
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string())) << shot;
    }

    std::unique_ptr<HeadlessGlContext> context;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(ResultShots, PriceScreen) {
    wallet->ShowUIWallet();
    Screen<WalletUI>().Coins->UpdateCount(128.4f);
    Apple().SetPrice(1.2f);
    IPriceScreen::Instance->Show();
    IPriceScreen::Instance->SetCurrentProduct(AppleProduct());
    Shoot("price_screen.png");
    EXPECT_TRUE(Near(At({200, 1000}), Color::Hex("#FFC533"))) << "the price plate";
    EXPECT_TRUE(Near(At({950, 1000}), Color::Hex("#DDF5CC"))) << "the profit plate";
    EXPECT_TRUE(Near(At({330, 2000}), Color::Hex("#4BB83C"), 0.12f)) << "the apply button";
}

TEST_F(ResultShots, LevelUpScreen) {
    auto cheese = std::make_shared<ProductViewConfig>();
    cheese->Icon = "cheese";
    cheese->Label = "Cheese";
    cheese->Type = "Chilled";
    cheese->IconBG = "freezer";
    auto melon = std::make_shared<ProductViewConfig>();
    melon->Icon = "melon";
    melon->Label = "Melon";
    melon->Type = "Fruit";
    melon->IconBG = "fruits";
    LevelUpData data;
    data.Unlocks = {{cheese}, {melon}};
    LevelUpUI& ui = Screen<LevelUpUI>();
    ui.GenerateReward(data, 4);
    ui.SetActive(true);
    Shoot("level_up_screen.png");
    EXPECT_TRUE(Near(At({340, 2030}), Color::Hex("#4BB83C"), 0.12f)) << "the OK button";
}

TEST_F(ResultShots, DayEndScreen) {
    DayEndUI& ui = Screen<DayEndUI>();
    ui.SetActive(true);
    ui.GenerateResult(24, 21, 86, 96.3f);
    Step();
    ui.GenerateResult(24, 20, 83, 96.3f);
    Shoot("day_end_screen.png");
    EXPECT_TRUE(Near(At({960, 1480}), Color::Hex("#1FB0A0"), 0.1f)) << "the revenue plate";
}

} // namespace
