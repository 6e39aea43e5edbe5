/*
 * Builds the game's screens at five sizes, from tall phones to a landscape display, and checks
 * that what they draw stays on the screen, that controls stay large enough to press and that
 * panels stand about the middle. The size is the test parameter and reaches the base fixture's
 * constructor, so a whole scene is laid out afresh for each test at each size. A test switches a
 * screen on first and then hands it to Check, which measures it and returns the control rectangles
 * for comparison between screens. The icon test at the end needs no parameter and runs at the
 * default size.
 */
#include "screens_fixture.h"

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/progression_ui.h"
#include "game/screens/settings_ui.h"
#include "game/screens/update_ui.h"
#include "game/screens/victory_ui.h"
#include "game/screens/wallet_ui.h"

#include <algorithm>

using engine::Rect;
using engine::Vec2;

namespace {

class Layouts : public testing_support::Screens, public testing::WithParamInterface<Vec2> {
protected:
    Layouts()
        : Screens(GetParam()) {}

    /// Every drawn element of the shown screens lies on the screen; every control is at least 96
    /// reference units each way. Returns the controls' screen rectangles.
    std::vector<std::pair<std::string, Rect>> Check(BaseUI& screen) {
        // The steps come before the first reading, so the rectangles are those of a settled screen
        // and not of the moment it was switched on.
        Step(30);
        const Vec2 size = GetParam();
        // ScreenRect is in pixels while the minimum is in reference units, hence the division by
        // the scale: at a scale of 0.5, a control 48 pixels wide counts as 96 units.
        const float scale = canvas->ScaleFactor();
        std::vector<std::pair<std::string, Rect>> controls;
        for (const auto& g : screen.Owner().GetAllInChildren<engine::Graphic>()) {
            const Rect r = g->GetRectTransform().ScreenRect();
            // One pixel of slack on each side absorbs rounding: on a screen 1080 wide, a right
            // edge at 1081 passes and one at 1082 fails.
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= size.x + 1 && r.y + r.height <= size.y + 1)
                << g->Owner().Name() << " lies off the screen at " << r.x << "," << r.y << " " << r.width << "x"
                << r.height;
        }
        for (const auto& s : screen.Owner().GetAllInChildren<engine::Selectable>()) {
            const Rect r = s->Owner().Get<engine::RectTransform>()->ScreenRect();
            // The limit sits half a unit under 96, so a control of exactly that size does not fail
            // on float error.
            EXPECT_GE(r.width / scale, 95.5f) << s->Owner().Name();
            EXPECT_GE(r.height / scale, 95.5f) << s->Owner().Name();
            controls.emplace_back(s->Owner().Name(), r);
        }
        return controls;
    }
};

TEST_P(Layouts, HudHoldsWithEverythingShown) {
    GameUI& hud = Screen<GameUI>();
    hud.SetActive(true);
    // These buttons are switched on by hand, so the HUD is measured at its most crowded.
    for (engine::Button* b : {hud.EndDayButton.Get(), hud.RestartButton.Get(), hud.SkipButton.Get()})
        b->Owner().SetActive(true);
    hud.SetThrowButtonActive(true);
    hud.ShowNewLabel(true);
    hud.ShowFollowTheObjectives(true);
    Screen<ProgressionUI>().SetActive(true);
    wallet->ShowUIWallet();
    auto controls = Check(hud);
    // The wallet is a screen of its own but shares the display with the HUD, so its controls join
    // the same list and are compared with the HUD's.
    for (auto& c : Check(Screen<WalletUI>()))
        controls.push_back(c);
    (void)Check(Screen<ProgressionUI>());
    // The exact count keeps the overlap check meaningful: a control that failed to appear would
    // otherwise just leave fewer pairs to compare.
    EXPECT_EQ(controls.size(), 7u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself; seven controls
        // give 21 pairs.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i].second.Overlaps(controls[j].second))
                << controls[i].first << " overlaps " << controls[j].first;
        }
    }
}

TEST_P(Layouts, PanelsHoldInTheMiddleOfTheScreen) {
    BaseUI* panels[] = {&Screen<SettingsUI>(), &Screen<VictoryUI>(), &Screen<DefeatUI>(),
                        &Screen<UpdateUI>(),   &Screen<StorageUI>(), &Screen<DayEndUI>()};
    const Vec2 size = GetParam();
    for (BaseUI* panel : panels) {
        SCOPED_TRACE(panel->Owner().Name());
        panel->SetActive(true);
        // A panel without a single control fails here.
        EXPECT_FALSE(Check(*panel).empty());
        // What the panel draws, leaving out the veil over the whole screen, stands about the middle.
        float left = size.x;
        // The two edges start at the opposite sides of the screen, so the first element measured
        // replaces both.
        float right = 0;
        for (const auto& g : panel->Owner().GetAllInChildren<engine::Graphic>()) {
            const Rect r = g->GetRectTransform().ScreenRect();
            // On a screen 1080 wide this skips anything 1079 or wider. A veil left in would
            // stretch the span from edge to edge, and its middle would match the screen's wherever
            // the window stood.
            if (r.width >= size.x - 1) continue;
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.width);
        }
        // The tolerance grows with the screen: 21.6 pixels at a width of 1080, 38.4 at 1920.
        EXPECT_NEAR((left + right) / 2, size.x / 2, size.x * 0.02f);
        panel->SetActive(false);
    }
}

TEST_P(Layouts, TheLevelUpStandsInTheMiddleOfTheScreen) {
    // Its rays and confetti may run off the edges; what it says may not, and it stands about the middle.
    LevelUpUI& screen = Screen<LevelUpUI>();
    screen.SetActive(true);
    Step(30);
    const Vec2 size = GetParam();
    for (const char* name : {"Title", "Badge", "Card", "Unlocked", "OkButton"}) {
        SCOPED_TRACE(name);
        const auto rects = screen.Owner().GetAllInChildren<engine::RectTransform>();
        const auto part =
            std::find_if(rects.begin(), rects.end(), [&](const auto& rt) { return rt->Owner().Name() == name; });
        // A missing part ends the test here, before the end iterator could be dereferenced below.
        ASSERT_NE(part, rects.end());
        const Rect r = (*part)->ScreenRect();
        EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.width <= size.x + 1 && r.y + r.height <= size.y + 1)
            << r.x << "," << r.y << " " << r.width << "x" << r.height;
        EXPECT_NEAR(r.x + r.width / 2, size.x / 2, size.x * 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layouts,
                         testing::Values(Vec2(1080, 2340), Vec2(1080, 2520), Vec2(1536, 2048), Vec2(1080, 1920),
                                         Vec2(1920, 1080)),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             // The sizes become test name suffixes such as 1080x2340. The cast to
                             // int drops the decimals, whose point is not allowed in a test name.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

class Icons : public testing_support::Screens {};

TEST_F(Icons, EveryIconOfEveryScreenIsDrawn) {
    // An icon that cannot be read is logged as an error (failing any test that builds the
    // screens) and its image is switched off.
    int icons = 0;
    for (const auto& child : UIController::Instance->Canvas()->Owner().Children()) {
        // The flag widens the search to inactive objects, which matters because this test switches
        // no screen on.
        for (const auto& image : child->GetAllInChildren<engine::Image>(true)) {
            EXPECT_TRUE(image->Enabled()) << image->Owner().Name();
            icons += image->GetSprite() ? 1 : 0;
        }
    }
    // The lower bound stops the test from passing when the loops find few images or none.
    EXPECT_GE(icons, 25);
}

} // namespace
