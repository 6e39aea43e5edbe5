/*
 * Runs box storages on the real engine and, after a spawn, tap or restore, compares the boxes
 * standing on them with the PurchasedBoxesData record in the save. A storage sets out saved boxes
 * in the frames after it is made, so the tests fill the record first, then build the storage, then
 * step. A tap starts a box flight, so the state during the flight and the state after it are
 * checked separately.
 */
#include "floor_rig.h"

#include "game/floor/physics_box_storage.h"
#include "game/framework/events/game_events.h"
#include "game/player/player.h"

using floor_testing::FloorRig;
using Box = GameStorage::BoxData;

namespace {

struct Counter {
    int placedBack = 0;
    void OnPlacedBack() { ++placedBack; }
};

TEST_F(FloorRig, BoughtBoxesFillThePlacesAndReachTheDiskAndTheBoxInHandsStaysSaved) {
    BoxStorage& storage = MakeStorage();
    Step();
    storage.SpawnContainer(ProductType::Apple, true);
    storage.SpawnContainer(ProductType::Banana, true);
    EXPECT_FALSE(storage.HasFreeSpaces());
    storage.SpawnContainer(ProductType::Apple, true); // no room: nothing
    ASSERT_EQ(storage.GetContainers().size(), 2u);
    // The bought boxes are on disk, not only in memory.
    const auto text = files->ReadText("GameStorage.json");
    ASSERT_TRUE(text.has_value());
    // Boxes are written in the order they were bought: Apple, stored as type 2, then Banana,
    // stored as 1. A spawned box comes full, hence the Amount of 3, the rig's kCapacity.
    EXPECT_NE(text->find("\"PurchasedBoxesData\":[{\"ProductType\":2,\"Amount\":3},{\"ProductType\":1"),
              std::string::npos);

    Counter counter;
    GameEvents::OnBoxPlacedBack.Subscribe(&counter, &Counter::OnPlacedBack);
    Step(3);
    const auto& place = storage.SpawnPlaces()[0];
    Tap(ScreenOf(place->Position()));
    ASSERT_TRUE(player->HasContainer());
    EXPECT_EQ(player->box->ContainerProductType(), ProductType::Apple);
    // The place counts as free from the tap on, though the box is still on its way to the hands.
    EXPECT_TRUE(storage.HasFreeSpaces());
    // In the hands, the box is still one of the shop's.
    EXPECT_EQ(Saved().PurchasedBoxesData, (std::vector<Box>{{ProductType::Banana, 3}, {ProductType::Apple, 3}}));

    // While it flies to the hands, the free place refuses it.
    Tap(ScreenOf(place->Position()));
    EXPECT_FALSE(place->IsBusy());
    StepSeconds(0.4f);
    Tap(ScreenOf(place->Position()));
    // The place is busy as soon as the return flight starts; the player's hands empty only on
    // landing, 0.35 s later.
    EXPECT_TRUE(place->IsBusy());
    Tap(ScreenOf(place->Position())); // a second tap during the flight does nothing more
    StepSeconds(0.5f);
    EXPECT_EQ(counter.placedBack, 1);
    EXPECT_FALSE(player->HasContainer());
    EXPECT_EQ(storage.GetContainers().size(), 2u);
    EXPECT_EQ(Saved().PurchasedBoxesData, (std::vector<Box>{{ProductType::Banana, 3}, {ProductType::Apple, 3}}));
    GameEvents::OnBoxPlacedBack.Unsubscribe(&counter, &Counter::OnPlacedBack);
}

TEST_F(FloorRig, SavedBoxesWithoutAPlaceWaitInTheRecordAndUnusableOnesAreSkipped) {
    Saved().PurchasedBoxesData = {{ProductType::Apple, 2},
                                  {ProductType::Banana, 3},
                                  {static_cast<ProductType>(99), 1},
                                  {ProductType::Apple, 1},
                                  {ProductType::Banana, 500}};
    BoxStorage& storage = MakeStorage();
    Step(2);
    EXPECT_EQ(TakeErrors().size(), 2u); // the unknown product and the huge amount
    ASSERT_EQ(storage.GetContainers().size(), 2u);
    EXPECT_EQ(storage.GetContainers()[0]->ProductsCount(), 2);
    // Type 99 is dropped, but the amount of 500 is cut to the capacity of 3 and kept. The two
    // boxes on the places come first, then the two waiting ones in their saved order.
    EXPECT_EQ(
        Saved().PurchasedBoxesData,
        (std::vector<Box>{
            {ProductType::Apple, 2}, {ProductType::Banana, 3}, {ProductType::Apple, 1}, {ProductType::Banana, 3}}));
    // Taking a box frees a place, and the first waiting box comes back on it.
    Tap(ScreenOf(storage.SpawnPlaces()[0]->Position()));
    ASSERT_TRUE(player->HasContainer());
    // The box in the hands is not counted here: the two are Banana 3, which moved up to index 0,
    // and Apple 1, which was waiting.
    ASSERT_EQ(storage.GetContainers().size(), 2u);
    EXPECT_EQ(storage.GetContainers()[1]->ProductsCount(), 1);
    // The record runs places first, then the hands (Apple 2), then the box still waiting (Banana
    // 3).
    EXPECT_EQ(
        Saved().PurchasedBoxesData,
        (std::vector<Box>{
            {ProductType::Banana, 3}, {ProductType::Apple, 1}, {ProductType::Apple, 2}, {ProductType::Banana, 3}}));
}

TEST_F(FloorRig, ARecordTakenBeforeEitherStorageSetsOutItsSavedBoxesKeepsThem) {
    // The units record the boxes with them, and a unit may be recorded at the level's start.
    const std::vector<Box> saved = {{ProductType::Apple, 2}, {ProductType::Banana, 1}};
    Saved().PurchasedBoxesData = saved;
    BoxStorage& storage = MakeStorage();
    // No frame has run, so the storage has set out no box yet. Writing just its live boxes would
    // empty the record and lose both saved ones.
    storage.RecordContainers();
    EXPECT_EQ(Saved().PurchasedBoxesData, saved);
    Step();
    EXPECT_EQ(storage.GetContainers().size(), 2u);

    auto& root = engine::SceneObject::Create("drop");
    root.GetTransform().SetPosition({0, 0.5f, 3});
    auto& drop = root.Add<PhysicsBoxStorage>();
    drop.Construct(&factory, &save);
    // This storage shares the save with the first and has restored nothing either, so its own call
    // must also leave both entries as they are.
    drop.RecordContainers();
    EXPECT_EQ(Saved().PurchasedBoxesData, saved);
}

TEST_F(FloorRig, TheDropPointStorageRestoresSavedBoxesOneByOneAndKeepsTheRestInTheRecord) {
    const std::vector<Box> saved = {{ProductType::Apple, 2}, {ProductType::Banana, 1}, {ProductType::Apple, 3}};
    Saved().PurchasedBoxesData = saved;
    auto& root = engine::SceneObject::Create("drop");
    root.GetTransform().SetPosition({0, 0.5f, 3});
    auto& storage = root.Add<PhysicsBoxStorage>();
    storage.Construct(&factory, &save);
    Step();
    // One box comes out in the first frame and the other two within the next 0.4 s, so for a while
    // the live list is shorter than the record.
    ASSERT_EQ(storage.GetContainers().size(), 1u);
    storage.RecordContainers(); // a record taken while the restore runs loses nothing
    EXPECT_EQ(Saved().PurchasedBoxesData, saved);
    StepSeconds(0.4f);
    ASSERT_EQ(storage.GetContainers().size(), 3u);
    EXPECT_EQ(storage.GetContainers()[1]->ProductsCount(), 1);
    // Three boxes stand here and there is still room, where the rig's BoxStorage is full with two.
    EXPECT_TRUE(storage.HasFreeSpaces());
    storage.SpawnContainer(ProductType::Banana, true);
    EXPECT_EQ(Saved().PurchasedBoxesData.size(), 4u);
}

TEST_F(FloorRig, ThePlayerCharacterTakesAStoredBoxAndPutsItBackThroughTheFloor) {
    // Destroyed at once, so that the rig's camera and its IPlayer::Instance are gone before the
    // new character is built. The rig's pointer is cleared because its player no longer exists.
    engine::DestroyImmediate(player->Owner());
    player = nullptr;
    auto& body = engine::SceneObject::Create("character");
    body.SetTag("Player");
    auto& character = body.Add<Player>();
    body.GetTransform().SetPosition({0, 0, 0});
    auto& pivot = engine::SceneObject::Create("cameraPlace", &body.GetTransform());
    // Eye height 1.6, the same as the rig's own camera (0.9 + 0.7).
    pivot.GetTransform().SetLocalPosition({0, 1.6f, 0});
    auto& eye = engine::SceneObject::Create("eye", &pivot.GetTransform());
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
    auto& hands = engine::SceneObject::Create("hands", &eye.GetTransform());
    hands.GetTransform().SetLocalPosition({0, -0.6f, 1});
    character.CameraPlace = &pivot.GetTransform();
    character.Camera = &eye.GetTransform();
    character._hands = &hands.GetTransform();
    body.Add<engine::BoxCollider>().SetSize({0.5f, 1.8f, 0.5f});

    BoxStorage& storage = MakeStorage();
    StepSeconds(1.1f); // past the take/throw delay of a new player
    storage.SpawnContainer(ProductType::Apple, false);
    Step(3);
    const auto& place = storage.SpawnPlaces()[0];
    ASSERT_TRUE(place->IsBusy());
    EXPECT_TRUE(IPlayer::Instance->CanTakeContainer());
    Tap(ScreenOf(place->Position()));
    ASSERT_TRUE(IPlayer::Instance->HasContainer());
    EXPECT_TRUE(IPlayer::Instance->IsContainerMoving());
    StepSeconds(0.5f);
    EXPECT_FALSE(IPlayer::Instance->IsContainerMoving());
    // The box was spawned with false, yet once it is in the hands the record holds it, with all 3
    // items.
    EXPECT_EQ(Saved().PurchasedBoxesData, (std::vector<Box>{{ProductType::Apple, kCapacity}}));
    Tap(ScreenOf(place->Position()));
    StepSeconds(0.5f);
    EXPECT_FALSE(IPlayer::Instance->HasContainer());
    EXPECT_TRUE(place->IsBusy());
    EXPECT_EQ(storage.GetContainers().size(), 1u);
}

} // namespace
