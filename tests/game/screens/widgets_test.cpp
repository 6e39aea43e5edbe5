/*
 * Pins the exact strings shown for time, progress and money, and the number of coins an amount
 * spawns, by calling the helpers directly without building a scene.
 */
#include "game/screens/progression_ui.h"
#include "game/screens/time_widget.h"
#include "game/screens/wallet_master_ui.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenTexts, ClockBadgeAndAmounts) {
    EXPECT_EQ(TimeWidget::TimeText(8, 5), "8:05");
    EXPECT_EQ(TimeWidget::TimeText(14, 30), "14:30");
    EXPECT_EQ(TimeWidget::TimeText(0, 7), "0:07");
    EXPECT_STREQ(TimeWidget::DayTimeText(0), "AM");
    EXPECT_STREQ(TimeWidget::DayTimeText(11), "AM");
    EXPECT_STREQ(TimeWidget::DayTimeText(12), "PM");
    EXPECT_EQ(ProgressionUI::PercentText(0.125f), "12%") << "halves go to the even neighbour";
    EXPECT_EQ(ProgressionUI::PercentText(0.135f), "14%");
    EXPECT_EQ(ProgressionUI::PercentText(1), "100%");
    EXPECT_EQ(WalletMasterUI::FormatAmount(128.4f), "$128.40");
    EXPECT_EQ(WalletMasterUI::FormatAmount(-3), "$-3.00") << "the sign follows the dollar";
}

TEST(WalletCoins, SpawnCountFollowsTheAmount) {
    WalletMasterUI counter;
    counter._maxCoins = 12;
    // The counts fit one coin per 5 with halves going to even: 12.5 / 5 = 2.5 gives 2, 17.5 / 5 =
    // 3.5 gives 4. The result stays within 1 and `_maxCoins`, so 0 and -40 still give one coin.
    const struct {
        float amount;
        int coins;
    } cases[] = {{2, 1}, {12.5f, 2}, {17.5f, 4}, {0, 1}, {-40, 1}, {1000, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(counter.SpawnCount(c.amount), c.coins) << c.amount;
}

} // namespace
