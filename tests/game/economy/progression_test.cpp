/*
 * Feeds gains into an ExperienceModel over a small level table and checks level, bar and events
 * after each, then asks the table itself when a product unlocks. One AddExp call moves the level
 * up by one at most, so the tests step through the table call by call.
 */
#include "game/economy/experience_model.h"
#include "game/framework/configs/progression_config.h"

#include <gtest/gtest.h>

namespace {

/// Levels end at 0, 10, 25 and 45 experience; entries 2 and 5 of a longer table unlock the same product.
ProgressionConfig Table(std::vector<float> thresholds) {
    ProgressionConfig config;
    // Unlock lists start empty; the last test fills the ones it needs.
    for (float t : thresholds)
        config.LevelUpDatas.push_back({t, {}});
    return config;
}

// Bound to the model's events by address, so it must stay alive while experience is still being
// added.
struct Counter {
    int levelUps = 0;
    std::vector<float> added;
    void LevelUp() { ++levelUps; }
    void Added(float v) { added.push_back(v); }
};

} // namespace

TEST(Experience, GainsAtMostOneLevelPerCallAndStopsPastTheTable) {
    const ProgressionConfig config = Table({0, 10, 25, 45});
    ExperienceModel model(config, 8, 1);
    Counter counter;
    model.OnLevelUp.Add({&counter, &Counter::LevelUp});
    model.OnExpAdd.Add({&counter, &Counter::Added});
    EXPECT_FLOAT_EQ(model.CurrentProgress(), 0.8f);

    // Reaching 10 exactly is enough for the level, and the bar restarts at 0 because the new span
    // begins there.
    model.AddExp(2);
    EXPECT_EQ(model.Level(), 2);
    EXPECT_EQ(counter.levelUps, 1);
    EXPECT_FLOAT_EQ(model.CurrentProgress(), 0);

    model.AddExp(20); // 30: past 25 and short of 45
    EXPECT_EQ(model.Level(), 3);
    model.AddExp(20); // 50: the top of the table, without an event
    EXPECT_EQ(model.Level(), 4);
    EXPECT_EQ(counter.levelUps, 2);
    EXPECT_FLOAT_EQ(model.CurrentProgress(), 1); // a finished table, not a division by zero
    // Past the table a gain is ignored: the experience stays at 50 and no event is sent, hence
    // three entries in added.
    model.AddExp(5);
    EXPECT_FLOAT_EQ(model.Exp(), 50);
    EXPECT_EQ(counter.added, (std::vector<float>{2, 20, 20}));
}

TEST(Experience, ASavedLevelAheadOfItsExperienceShowsAnEmptyBarNotANegativeOne) {
    const ProgressionConfig config = Table({0, 10, 25, 45});
    // Unclamped, these would be (0 − 25) / 20 = −1.25 and (80 − 10) / 15 = 4.67.
    EXPECT_FLOAT_EQ(ExperienceModel(config, 0, 3).CurrentProgress(), 0);
    EXPECT_FLOAT_EQ(ExperienceModel(config, 80, 2).CurrentProgress(), 1);
}

TEST(Experience, TwoThresholdsInOneGainGiveOneLevelAndTheNextGainTheOther) {
    const ProgressionConfig config = Table({0, 10, 25, 45});
    ExperienceModel model(config, 9, 1);
    model.AddExp(20);
    EXPECT_EQ(model.Level(), 2);
    // A gain of 0 still runs the level check, and the 29 already collected is past 25.
    model.AddExp(0);
    EXPECT_EQ(model.Level(), 3);
}

TEST(Experience, AProductUnlocksAtTheLastEntryThatListsIt) {
    ProgressionConfig config = Table({0, 3, 8, 16, 28, 44});
    const auto bread = std::make_shared<ProductViewConfig>();
    const auto other = std::make_shared<ProductViewConfig>();
    config.LevelUpDatas[2].Unlocks.push_back({bread});
    config.LevelUpDatas[5].Unlocks.push_back({bread});
    // Levels count from 1, so index 5 is level 6. A product that no entry lists gives 1.
    EXPECT_EQ(config.GetPlayerLevelToUnlock(bread.get()), 6);
    EXPECT_EQ(config.GetPlayerLevelToUnlock(other.get()), 1);
}
