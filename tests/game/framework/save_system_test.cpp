/*
 * Drives the save facade over an in-memory file store and checks when a change reaches the file
 * and when the shop notices fire. Updates alter the cached record at once, while the file appears
 * only on an explicit save.
 */
#include "game/framework/configs/clock_config.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/storage/storages.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"
#include "support/memory_files.h"

using Core::Systems::SaveSystem::SaveSystem;

namespace {
class SaveFacade : public testing_support::EngineTest {
protected:
    SaveFacade() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        clock = &engine::SceneObject::Create("clock").Add<ClockService>();
    }
    // The record and the configs are cached statically and would carry one test's values into the
    // next.
    ~SaveFacade() override {
        Drovi::Storages::Storages::Reset();
        Drovi::Configs::Configs::Reset();
    }
    std::shared_ptr<testing_support::MemoryFiles> files;
    ClockService* clock = nullptr;
    SaveSystem save;
};
} // namespace

TEST_F(SaveFacade, UpdatesStoreTheClockTimeInMemoryOnly) {
    // 9 * 3600 + 5 * 60 + 30 = 32730 seconds, the value expected in the record once the experience
    // is saved.
    clock->SetTime(9, 5, 30);
    save.SaveExp(12);
    EXPECT_EQ(save.Data().LevelClockTime, 32730);
    EXPECT_EQ(save.Data().CurrentExp, 12);
    EXPECT_FALSE(files->Exists("GameStorage.json"));
    EXPECT_TRUE(save.Save());
    EXPECT_TRUE(files->Exists("GameStorage.json"));
}

TEST_F(SaveFacade, ShownItemsAreMarkedOnceAndTheFirstLevelsOnlyOnAFirstLaunch) {
    int notices = 0;
    save.OnNitifyShopItem += [&] { ++notices; };
    save.NotifyDefaultProducts();
    EXPECT_EQ(save.Data().NotifiedProducts, std::vector<ProductType>{ProductType::Apple});
    EXPECT_EQ(save.Data().NotifiedShelfs, std::vector<ShelfType>{ShelfType::Fruits});
    // One notice for the product and one for the shelf.
    EXPECT_EQ(notices, 2);
    save.NotifyProduct(ProductType::Apple); // already shown: nothing
    EXPECT_EQ(notices, 2);
    save.NotifyDefaultProducts(); // no longer a first launch
    EXPECT_EQ(save.Data().NotifiedProducts.size(), 1u);
}
