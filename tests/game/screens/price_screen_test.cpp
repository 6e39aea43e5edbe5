/*
 * Works the price screen through taps, holds and drags and checks the slider, the texts, the
 * product's price and the saved file. Open stores a price, shows the screen and binds it to the
 * apple, whose cost here is 0.50, market price 1.00 and highest price 1.20; many of the expected
 * numbers follow from these. Dragging snaps to five cents, while the buttons move by single cents.
 * Apply and Close both write the price to the product and to the file.
 */
#include "screens_rig.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/price_model.h"
#include "game/floor/i_price_screen.h"
#include "game/framework/events/game_events.h"
#include "game/screens/item_price_change_ui.h"

#include <gtest/gtest.h>

using engine::Vec2;

namespace {

class PriceScreen : public testing_support::ScreensRig {
protected:
    ItemPriceChangeUI& Open(float storedPrice) {
        // The price is stored before the product is bound, so the screen opens on it. The step
        // lets the screen catch up before a test reads it.
        Apple().SetPrice(storedPrice);
        IPriceScreen::Instance->Show();
        IPriceScreen::Instance->SetCurrentProduct(AppleProduct());
        Step();
        return Screen<ItemPriceChangeUI>();
    }
    /// The saved sale price of apples, as written to the file.
    [[nodiscard]] float FilePrice() const { return SavedFile()["ProductPrices"]["Apple"]["Price"].get<float>(); }
    /// A point on the price slider's track at a fraction of its length.
    [[nodiscard]] Vec2 TrackAt(ItemPriceChangeUI& ui, float t) const {
        const engine::Rect r = ui.SliderRect()->ScreenRect();
        // The track starts 40 parts into a width of 656 and is 576 long, which leaves 40 on the
        // right. A fraction of 0 gives 40 and 1 gives 616; 1.2 gives about 731, past the right
        // edge, which a drag can use to overshoot.
        return {r.x + 40 * r.width / 656 + t * r.width * 576 / 656, r.Center().y};
    }
    void TapButton(const engine::Ref<engine::Button>& button) { TapOn(*button); }
};

TEST_F(PriceScreen, OpeningAndApplyingSnapsTheStoredPriceDownToAStep) {
    // 1.23 drops to 1.20. 0.35 and 1.15 are on a step already and must not slip to the one below
    // through float error. 0.03 would drop to 0, so the lowest price, 0.01, is expected.
    const struct {
        float stored, applied;
    } cases[] = {{1.23f, 1.20f}, {1.15f, 1.15f}, {0.35f, 0.35f}, {0.03f, 0.01f}, {1.2f, 1.2f}, {0.7f, 0.7f}};
    for (const auto& c : cases) {
        ItemPriceChangeUI& ui = Open(c.stored);
        EXPECT_EQ(ui._price->GetText(), ItemPriceChangeUI::Money(c.stored)) << "the screen opens on the stored price";
        EXPECT_EQ(ui._sliderPrice->GetText(), ItemPriceChangeUI::Money(c.stored));
        EXPECT_EQ(ui._profit->GetText(), ItemPriceChangeUI::Money(c.stored - 0.5f));
        TapButton(ui._applyButton);
        EXPECT_FLOAT_EQ(Apple().Price(), c.applied) << c.stored;
        EXPECT_FLOAT_EQ(FilePrice(), c.applied) << "applying saves the price table";
        EXPECT_FALSE(ui.ActiveSelf());
    }
}

TEST_F(PriceScreen, ShowsTheProductAndItsMoney) {
    ItemPriceChangeUI& ui = Open(0.8f);
    EXPECT_EQ(ui._productLabel->GetText(), "Apple");
    EXPECT_EQ(ui._cost->GetText(), "$0.50");
    EXPECT_EQ(ui._marketPrice->GetText(), "$1.00");
    EXPECT_EQ(ui._price->GetText(), "$0.80");
    EXPECT_EQ(ui._profit->GetText(), "$0.30");
    EXPECT_FLOAT_EQ(ui._slider->MaxValue(), 1.2f);
    EXPECT_FLOAT_EQ(ui._hintSlider->Value(), 1.0f);
}

TEST_F(PriceScreen, TapsStepByOneCentAndAHoldRepeatsEveryTick) {
    ItemPriceChangeUI& ui = Open(0.5f);
    TapButton(ui._add);
    EXPECT_FLOAT_EQ(ui._slider->Value(), 0.51f);
    TapButton(ui._subtract);
    TapButton(ui._subtract);
    EXPECT_FLOAT_EQ(ui._slider->Value(), 0.49f);
    for (int i = 0; i < 7; ++i)
        TapButton(ui._add);
    // Whole cents, however many steps were taken.
    EXPECT_EQ(ui._slider->Value(), 0.56f);

    // Held for 2 s: nothing for half a second, then one step at each 0.15 s tick; nothing on release.
    Hold(CentreOf(*ui._add), 2.0f);
    // After the first half second, 1.5 s at 0.15 s a tick makes ten steps; nine are allowed for a
    // tick that falls on the edge of the hold. The difference is rounded because cents are not
    // exact in a float.
    const int steps = static_cast<int>(std::lround((ui._slider->Value() - 0.56f) * 100));
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 10);
    EXPECT_EQ(ui._slider->Value(), std::round(ui._slider->Value() * 100) / 100);
    TapButton(ui._applyButton);
    EXPECT_FLOAT_EQ(Apple().Price(), 0.56f + 0.01f * static_cast<float>(steps)) << "button steps are not snapped";
}

TEST_F(PriceScreen, DraggingTheSliderSnapsToFiveCents) {
    ItemPriceChangeUI& ui = Open(0.5f);
    Drag(TrackAt(ui, 0.3f), TrackAt(ui, 1.2f));
    EXPECT_FLOAT_EQ(ui._slider->Value(), 1.2f) << "the far right is the highest price";
    EXPECT_EQ(ui._sliderPrice->GetText(), "$1.20");
    Drag(TrackAt(ui, 0.9f), TrackAt(ui, 0.47f));
    const float value = ui._slider->Value();
    // 0.47 of 1.20 is about 0.56, for which 0.55 is the nearest step; the tolerance allows one
    // step either way. Multiplying by 20 then checks for whole steps of 0.05.
    EXPECT_NEAR(value, 0.55f, 0.051f);
    EXPECT_FLOAT_EQ(value, std::round(value * 20) / 20) << value;
    EXPECT_EQ(ui._profit->GetText(), ItemPriceChangeUI::Money(value - 0.5f));
}

TEST_F(PriceScreen, CloseAlsoAppliesAndSaves) {
    ItemPriceChangeUI& ui = Open(0.5f);
    TapButton(ui._add);
    TapButton(ui._closeButton);
    EXPECT_FALSE(ui.ActiveSelf());
    EXPECT_FLOAT_EQ(Apple().Price(), 0.51f);
    EXPECT_FLOAT_EQ(FilePrice(), 0.51f);
}

TEST_F(PriceScreen, TheTutorialLockHoldsUntilTheMarketPriceIsChosen) {
    ItemPriceChangeUI& ui = Open(0.9f);
    ui.SetTutorPriceCheckActive(true);
    Step();
    TapButton(ui._applyButton);
    TapButton(ui._closeButton);
    EXPECT_TRUE(ui.ActiveSelf()) << "neither button works away from the market price";
    EXPECT_FLOAT_EQ(Apple().Price(), 0.9f);
    // Ten taps of one cent lead from 0.90 to the market price of 1.00, where Apply works again.
    for (int i = 0; i < 10; ++i)
        TapButton(ui._add);
    EXPECT_FLOAT_EQ(ui._slider->Value(), 1.0f);
    TapButton(ui._applyButton);
    EXPECT_FALSE(ui.ActiveSelf());
    EXPECT_FLOAT_EQ(Apple().Price(), 1.0f);
}

// A tutorial stopped while its lock greys Apply lifts the lock, and the level's end hides the
// screen, in either order; Apply shows its own colour from then on.
TEST_F(PriceScreen, ApplyGetsItsOwnColourBackWhenATutorialLiftsItsLockWhileItIsGrey) {
    for (const bool hiddenFirst : {false, true}) {
        ItemPriceChangeUI& ui = Open(0.9f);
        const engine::Graphic& face = *ui._applyButton->Owner().GetInChildren<engine::Graphic>(true);
        const engine::Color own = face.GetColor();
        ui.SetTutorPriceCheckActive(true);
        Step();
        ASSERT_NE(face.GetColor(), own) << "grey away from the market price";
        // In one round the screen is hidden while still locked, in the other the lock is lifted on
        // the visible screen. The immediate check applies to the visible one, and both rounds are
        // checked at the next opening.
        if (hiddenFirst) ui.SetActive(false);
        ui.SetTutorPriceCheckActive(false);
        ui._applyButton->SetInteractable(true);
        ui._closeButton->SetInteractable(true);
        if (!hiddenFirst) {
            EXPECT_EQ(face.GetColor(), own) << "at once, on the screen still shown";
        }
        ui.SetActive(false);
        Open(0.9f);
        EXPECT_EQ(face.GetColor(), own) << "at the next opening, hidden first " << hiddenFirst;
        TapButton(ui._applyButton);
        EXPECT_FALSE(ui.ActiveSelf()) << "and it applies";
    }
}

TEST_F(PriceScreen, IconRowsFollowThePrice) {
    ItemPriceChangeUI& ui = Open(0.6f); // half of the highest price
    const auto& happy = ui.customerRangeIcons[1];
    const auto& gold = ui.moneyRangeIcons[1];
    ASSERT_TRUE(happy && gold);
    const auto lit = [](const std::vector<engine::Ref<engine::Image>>& row, const engine::Sprite& sprite) {
        std::string pattern;
        for (const auto& image : row)
            pattern += image->GetSprite() && image->GetSprite()->texture == sprite.texture ? 'x' : '.';
        return pattern;
    };
    // Half of five is 2.5, cut to 2: two faces have turned, which leaves three happy ones on the
    // left, and two coins are gold.
    EXPECT_EQ(lit(ui.customerRange, *happy), "xxx..") << "floor(0.5 x 5) faces from the right turn";
    EXPECT_EQ(lit(ui.moneyRange, *gold), "xx...");
    TapButton(ui._closeButton);
}

TEST_F(PriceScreen, PriceChangesWhileBoundAreAnnouncedEvenWhenHidden) {
    ItemPriceChangeUI& ui = Open(1.1f);
    TapButton(ui._applyButton);
    std::vector<std::pair<float, float>> changes;
    const auto handler = [&](ProductType, PriceModel&, float from, float to) { changes.emplace_back(from, to); };
    GameEvents::OnPriceUIChanged.SubscribeFull(this, 1, handler);
    // The highest price goes with the cost, at 2.4 times it: 0.5 gives 1.20 and 0.4 gives 0.96.
    // The stored 1.10 no longer fits and is brought down while the screen is hidden but still
    // bound.
    Apple().SetCost(0.4f); // the highest price falls to 0.96
    // Removed before the assertions, because ASSERT may leave the test early and the handler
    // refers to the local list of changes.
    GameEvents::OnPriceUIChanged.UnsubscribeFull(this, 1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].first, 1.1f);
    EXPECT_FLOAT_EQ(changes[0].second, 0.96f);
}

} // namespace
