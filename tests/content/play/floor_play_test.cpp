#include "content/play/play_rig.h"
#include "game/floor/item_storage.h"

using namespace play_testing;

namespace {

class FloorPlay : public PlayRig {};

TEST_F(FloorPlay, TheBotWalksUpToTheFirstStandAndStartsStockingIt) {
    StartInTheShop();
    auto& stand = Find<ItemStorage>("Shop/Units/unit.fruits.0");
    ASSERT_TRUE(stand.Owner().ActiveInHierarchy());
    const engine::Vec3 standPoint = stand.GetMovePoint()->GetTransform().Position();
    ASSERT_TRUE(bot.WalkTo(standPoint, 0.3f));
    ASSERT_TRUE(bot.Face(stand.GetTransform().Position(), 3));
    StepSeconds(0.2f);
    EXPECT_TRUE(stand.IsPlayerEnter());
}

} // namespace
