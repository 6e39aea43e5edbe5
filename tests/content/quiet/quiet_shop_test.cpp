/*
 * Runs the game on in-memory files until the start level is up and idle, then counts the
 * allocations made over sixty further steps and expects zero.
 */
#include "content/scenes/game_start.h"
#include "engine/storage/preferences.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "support/allocation_counter.h"
#include "support/memory_files.h"
#include "support/rig.h"

using testing_support::AllocationCounter;

namespace {
class QuietShop : public testing_support::Rig {
protected:
    QuietShop() {
        auto files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        content::StartGame(app);
    }
};
} // namespace

TEST_F(QuietShop, AFrameOfTheWaitingShopAllocatesNothing) {
    StepSeconds(6); // the splash, the level load and every first frame are over
    ASSERT_EQ(SceneService::Instance->CurrentBuildIndex(), EngineConstants::START_LEVEL_INDEX);
    // Arming comes after the scene check, so neither start-up nor that check adds to the count.
    AllocationCounter::Arm();
    Step(60);
    EXPECT_EQ(AllocationCounter::Disarm(), 0u);
}
