/*
 * Fills the day-end and level-up screens, steps frames, taps their buttons and reads back texts,
 * colours, events and the saved JSON. One test takes the longer path, from experience added in the
 * progression system to the level-up screen being shown; the others fill the screens directly. The
 * fixture's stub game supplies the day for the summary title and counts the next-level requests
 * that a tap on the day-end button makes.
 */
#include "screens_rig.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/experience_model.h"
#include "game/economy/progression_system.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/events/game_events.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/reward_row.h"

#include <gtest/gtest.h>

namespace {

using ResultScreens = testing_support::ScreensRig;

std::shared_ptr<ProductViewConfig> View(std::string label, std::string type) {
    auto view = std::make_shared<ProductViewConfig>();
    view->Label = std::move(label);
    view->Type = std::move(type);
    return view;
}

// Rows follow the order of the unlocks from left to right, which is why the centres are compared
// on x.
TEST_F(ResultScreens, LevelUpListsTheUnlocksAndItsButtonClosesIt) {
    LevelUpUI& ui = Screen<LevelUpUI>();
    LevelUpData data;
    data.Unlocks = {{View("Cheese", "Chilled")}, {View("Melon", "Fruit")}};
    ui.GenerateReward(data, 4);
    ui.SetActive(true);
    Step();
    ASSERT_EQ(ui.Rows().size(), 2u);
    EXPECT_EQ(ui.Rows()[0]->_label->GetText(), "Cheese");
    EXPECT_EQ(ui.Rows()[1]->_type->GetText(), "Fruit");
    EXPECT_EQ(ui._level->GetText(), "4");
    EXPECT_LT(ui.Rows()[0]->_label->GetRectTransform().ScreenRect().Center().x,
              ui.Rows()[1]->_label->GetRectTransform().ScreenRect().Center().x);

    // A fill without unlocks replaces the old rows with none.
    ui.GenerateReward(LevelUpData{}, 5);
    Step();
    EXPECT_TRUE(ui.Rows().empty());
    EXPECT_EQ(ui._level->GetText(), "5");
    EXPECT_EQ(ui._layout->Owner().Children().size(), 0u) << "the old rows are gone";

    int closed = 0;
    // The fixture's address and the number 1 together identify this subscription, and Unsubscribe
    // must be given the same pair. The lambda refers to the local `closed`, so it has to be
    // removed before the test returns.
    GameEvents::OnLevelUpClosed.Subscribe(this, 1, [&] { ++closed; });
    TapOn(*ui._okButton);
    GameEvents::OnLevelUpClosed.Unsubscribe(this, 1);
    EXPECT_FALSE(ui.ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(ResultScreens, ALevelUpFillsAndShowsTheLevelUpScreen) {
    auto config = std::make_unique<ProgressionConfig>();
    config->ExpForcustomer = 1;
    // Three thresholds make three entries. The Banana goes into index 1, the entry expected when
    // the screen reads level 2, so an entry's index is its level minus one. Two points of
    // experience meet that entry's threshold of 2 and stay below the next one, 5.
    for (float threshold : {0.0f, 2.0f, 5.0f}) {
        LevelUpData entry;
        entry.ExpToNextLevel = threshold;
        config->LevelUpDatas.push_back(entry);
    }
    config->LevelUpDatas[1].Unlocks = {{View("Banana", "Fruit")}};
    Drovi::Configs::Configs::Set(std::move(config));
    auto& level = engine::SceneObject::Create("Level");
    // The level stays inactive until both components are added, so the scope comes up with the
    // progression system already beneath it.
    level.SetActive(false);
    auto& progression = engine::SceneObject::Create("Progression", &level.GetTransform()).Add<ProgressionSystem>();
    level.Add<SystemLocator::SystemsScope>();
    level.SetActive(true);
    Step(3);
    ASSERT_TRUE(progression.GetExperienceModel());
    progression.GetExperienceModel()->AddExp(2);
    LevelUpUI& ui = Screen<LevelUpUI>();
    EXPECT_TRUE(ui.ActiveSelf());
    EXPECT_EQ(ui._level->GetText(), "2");
    ASSERT_EQ(ui.Rows().size(), 1u);
    EXPECT_EQ(ui.Rows()[0]->_label->GetText(), "Banana");
}

TEST_F(ResultScreens, TheFirstSummaryComparesWithTheSavedFiguresAndEverySummaryIsSaved) {
    // The saved figures must be in place before the first summary, since that one is compared with
    // them.
    Saved().LastCustomersCount = 10;
    Saved().LastEnjoyedCustomersPercent = 50;
    DayEndUI& ui = Screen<DayEndUI>();
    ui.SetActive(true);
    ui.GenerateResult(8, 5, 50, 123.456f); // before the screen's first frame
    EXPECT_EQ(ui._customersAmount->GetText(), "8");
    EXPECT_EQ(ui._joyLevel->GetText(), "50%");
    EXPECT_EQ(ui._revenue->GetText(), "123.46");
    EXPECT_EQ(ui._dayEndText->GetText(), "End of day 3!");
    EXPECT_EQ(ui._customersAmount->GetColor(), ui.counterColors[0]) << "8 shoppers is fewer than 10";
    EXPECT_EQ(ui._joyLevel->GetColor(), ui.counterColors[1]) << "an equal share is not lower";
    EXPECT_EQ(ui._customersAmountArrow->GetSprite()->texture, ui.arrows[0]->texture);
    EXPECT_EQ(SavedFile()["LastCustomersCount"], 8);
    EXPECT_EQ(SavedFile()["LastEnjoyedCustomersPercent"], 50);
    Step();
    EXPECT_EQ(ui.LastCustomersCount(), 8) << "the first frame does not bring back the older figures";

    // This summary is compared with the one before it, not with the figures saved at the start: 9
    // against 8 is not lower and takes counterColors[1], whereas 9 against the first 10 would have
    // been lower. The share falls from 50 to 40 and takes counterColors[0].
    ui.GenerateResult(9, 9, 40, 0);
    EXPECT_EQ(ui._customersAmount->GetColor(), ui.counterColors[1]);
    EXPECT_EQ(ui._joyLevel->GetColor(), ui.counterColors[0]);
    EXPECT_EQ(ui._revenue->GetText(), "0.00");
    EXPECT_EQ(SavedFile()["LastCustomersCount"], 9);
    EXPECT_EQ(SavedFile()["LastEnjoyedCustomersPercent"], 40);

    TapOn(*ui._nextLevelButton);
    EXPECT_EQ(game.nextLevelRequests, 1);
}

TEST_F(ResultScreens, BothResultButtonsAreReachableWhenTheScreensAreUpTogether) {
    DayEndUI& dayEnd = Screen<DayEndUI>();
    LevelUpUI& levelUp = Screen<LevelUpUI>();
    dayEnd.SetActive(true);
    dayEnd.GenerateResult(4, 4, 100, 12);
    levelUp.GenerateReward(LevelUpData{}, 2);
    levelUp.SetActive(true);
    Step();
    // The level-up screen is closed first; the request counted after the second tap shows that the
    // day-end button was reached as well.
    TapOn(*levelUp._okButton);
    EXPECT_FALSE(levelUp.ActiveSelf());
    TapOn(*dayEnd._nextLevelButton);
    EXPECT_EQ(game.nextLevelRequests, 1);
    for (const engine::Button* button : {dayEnd._nextLevelButton.Get(), levelUp._okButton.Get()}) {
        const engine::Rect r = button->Owner().Get<engine::RectTransform>()->ScreenRect();
        // The shorter side is what counts, so a wide but low button fails: 200 by 80 gives 80,
        // below the limit.
        EXPECT_GE(std::min(r.width, r.height), 96) << "touch targets of at least 96 units";
    }
}

} // namespace
