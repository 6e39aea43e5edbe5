/*
 * Draws three filled screens through GL, keeps each as a picture and compares a few points with
 * the colours expected there, within a tolerance. Each test fills its screen first, then Shoot
 * runs frames and keeps the picture, and the pixels are read after that.
 */
#include "screens_rig.h"

#include "content/screens/product_icon_studio.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/configs/progression_config.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/reward_row.h"
#include "game/screens/wallet_master_ui.h"
#include "game/screens/wallet_ui.h"
#include "support/gl_pictures.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The reference size is therefore 1080 by 2340, and the points given to At are in those units: a y
// of 2030 would lie outside a picture 1170 high.
constexpr int Width = 540;
constexpr int Height = 1170;

/// The price, level-up and day-end screens drawn through the real GL device at half the
/// reference size, kept as pictures beside the test program.
class ResultShots : public testing_support::GlPictures<testing_support::ScreensRig> {
protected:
    void SetUp() override {
        // When StartGl fails, the macro returns from SetUp, so the icon studio is not created
        // without a device.
        ASSERT_NO_FATAL_FAILURE(StartGl({Width, Height}, Color::Hex("#FFE9BE")));
        SceneObject::Create("icons").Add<content::ProductIconStudio>();
    }

    void Shoot(const char* name) {
        // Forty frames pass before the picture is kept, so the colours checked do not come from
        // the screen's first frame.
        Step(40);
        Keep(name);
    }
};

TEST_F(ResultShots, PriceScreen) {
    wallet->ShowUIWallet();
    Screen<WalletUI>().Coins->UpdateCount(128.4f);
    // This is the highest price the rig's apple has, set before the screen is shown and given the
    // product.
    Apple().SetPrice(1.2f);
    IPriceScreen::Instance->Show();
    IPriceScreen::Instance->SetCurrentProduct(AppleProduct());
    Shoot("price_screen.png");
    EXPECT_TRUE(Near(At({200, 1000}), Color::Hex("#FFC533"), 0.08f)) << "the price plate";
    EXPECT_TRUE(Near(At({950, 1000}), Color::Hex("#DDF5CC"), 0.08f)) << "the profit plate";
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
    auto pantry = std::make_shared<ShelfViewConfig>();
    pantry->Icon = "gondola";
    pantry->Label = "Pantry shelf";
    pantry->Type = "3 shelves";
    pantry->IconBG = "staple";
    LevelUpData data;
    data.Unlocks = {{cheese}, {melon}, {pantry}};
    LevelUpUI& ui = Screen<LevelUpUI>();
    ui.GenerateReward(data, 4);
    ui.SetActive(true);
    Shoot("level_up_screen.png");
    EXPECT_TRUE(Near(At({340, 2030}), Color::Hex("#4BB83C"), 0.12f)) << "the OK button";
    // Every reward shows its picture, a shelf unit's as a product's.
    ASSERT_EQ(ui.Rows().size(), 3u);
    // The size check above matters here, because with no rows this loop would pass without testing
    // anything.
    for (const auto& row : ui.Rows())
        EXPECT_TRUE(row->_icon->Enabled() && row->_icon->GetSprite().has_value()) << row->_label->GetText();
}

TEST_F(ResultShots, DayEndScreen) {
    DayEndUI& ui = Screen<DayEndUI>();
    ui.SetActive(true);
    ui.GenerateResult(24, 21, 86, 96.3f);
    Step();
    // The first fill becomes the figures this one is compared with: 24 customers against 24 is not
    // lower, while 83 percent against 86 is, so the picture has both counter colours.
    ui.GenerateResult(24, 20, 83, 96.3f);
    Shoot("day_end_screen.png");
    EXPECT_TRUE(Near(At({960, 1480}), Color::Hex("#1FB0A0"), 0.1f)) << "the revenue plate";
}

} // namespace
