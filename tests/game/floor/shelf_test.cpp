/*
 * Drives the shelves, box storage and product points of the floor through taps, holds and direct
 * calls, then compares what stands on the shelves with the events raised and the records saved.
 * Goods move from a box in the player's hands to a shelf, from a shelf to a shopper, and from a
 * saved record back onto shelves or into boxes; the tests count them at each stop. The fixture's
 * units, storage and points share one save, so a record written through one set of objects can be
 * applied to a newly made set. The last two tests leave that fixture's shelves aside and cover the
 * price tag and the unlocking of units.
 */
#include "floor_rig.h"

#include "game/economy/economics_system.h"
#include "game/economy/i_wallet.h"
#include "game/floor/i_tapable.h"
#include "game/framework/configs/shelves_config.h"
#include "game/framework/events/game_events.h"
#include "game/screens/base_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

using floor_testing::FloorRig;
using Shelves = std::vector<GameStorage::ShelfData>;

namespace {

/// Notes the shelf events in order: "+N" an item placed on shelf N, "*N" the box emptied there.
struct ShelfLog {
    // A shelf's position here is the number written in the log, so the order must be that of the
    // unit's own list.
    std::vector<const Shelf*> shelves;
    std::vector<std::string> events;
    void Placed(Shelf& s) { events.push_back("+" + Index(s)); }
    void All(Shelf& s) { events.push_back("*" + Index(s)); }
    std::string Index(const Shelf& s) const {
        for (std::size_t i = 0; i < shelves.size(); ++i) {
            if (shelves[i] == &s) return std::to_string(i);
        }
        // A shelf outside the fixture's unit still leaves an entry, so a stray event fails the
        // comparison instead of passing unseen.
        return "?";
    }
};

// Sets up one unit with its storage and points, wired as a working shop, and logs its shelf
// events.
class Shelving : public FloorRig {
protected:
    Shelving() {
        storage = &MakeStorage();
        unit = &MakeUnit();
        points = &engine::SceneObject::Create("points").Add<ProductPoints>();
        points->SetPoints({unit});
        points->Construct(&save, storage);
        // The two refer to each other: the points were given the storage above, and the storage
        // can be given the points once they exist.
        storage->SetProductPoints(points);
        for (const auto& s : unit->Shelves())
            log.shelves.push_back(s.Get());
        GameEvents::OnItemPlacedOnShelf.Subscribe(&log, &ShelfLog::Placed);
        GameEvents::OnAllItemsPlacedOnShelf.Subscribe(&log, &ShelfLog::All);
        // One frame passes before the test body, so the new objects have run once before anything
        // is tapped or recorded.
        Step();
    }
    ~Shelving() override {
        // The events outlive the fixture while the log does not, so both subscriptions have to end
        // here with the same object and method they were made with.
        GameEvents::OnItemPlacedOnShelf.Unsubscribe(&log, &ShelfLog::Placed);
        GameEvents::OnAllItemsPlacedOnShelf.Unsubscribe(&log, &ShelfLog::All);
    }
    Shelf& ShelfAt(int i) { return *unit->Shelves()[static_cast<std::size_t>(i)]; }
    /// Puts a new full box straight into the player's hands.
    void Carry(ProductType type) {
        player->box = factory.Create(type, player->hands->GetTransform(), &player->hands->GetTransform());
    }

    BoxStorage* storage = nullptr;
    ItemStorage* unit = nullptr;
    ProductPoints* points = nullptr;
    ShelfLog log;
};

// Follows three apples from a box on the floor to two shelves: 2 + 1 after the first hold, then 2
// + 1 + 0 once the box is empty. Each record must add up to three.
TEST_F(Shelving, AHoldStocksOneItemEachIntervalAndTheRecordsNeverLoseOrDoubleGoods) {
    storage->SpawnContainer(ProductType::Apple, false);
    Step(3);
    Tap(ScreenOf(storage->SpawnPlaces()[0]->Position()));
    // Time for the tapped box to reach the player's hands; the rest of the test needs it there.
    StepSeconds(0.4f);
    ASSERT_TRUE(player->HasContainer());

    Face(90);
    Step(2);
    ASSERT_TRUE(unit->IsInInteraction());
    // A full second is longer than two placements need, so what stops the stocking is the shelf's
    // two places and not the end of the hold.
    Hold(ScreenOf(ShelfAt(0).GetTransform().Position()), 1.0f);
    EXPECT_EQ(ShelfAt(0).ItemsCount(), 2);
    EXPECT_FALSE(ShelfAt(0).IsInInteraction()); // full: the rest of the hold did nothing
    EXPECT_EQ(player->box->ProductsCount(), 1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"+0", "+0"}));
    EXPECT_EQ(player->moves, 2);

    // Turning away records the shelves and, with them, the box in hands: three apples in all.
    Face(0);
    Step(2);
    ASSERT_EQ(Saved().ProductPointsStates.size(), 1u);
    // The untouched shelf is recorded too, as an empty entry, so an entry's position tells which
    // shelf it belongs to.
    EXPECT_EQ(Saved().ProductPointsStates[0].ShelfStates, (Shelves{{ProductType::Apple, 2}, {ProductType::NoType, 0}}));
    EXPECT_EQ(Saved().PurchasedBoxesData, (std::vector<GameStorage::BoxData>{{ProductType::Apple, 1}}));

    Face(90);
    Step(2);
    // Without this the two events of the first hold would still stand before those of the second.
    log.events.clear();
    Hold(ScreenOf(ShelfAt(1).GetTransform().Position()), 0.5f);
    // The order matters: the last apple is reported as placed before the box is reported as
    // emptied.
    EXPECT_EQ(log.events, (std::vector<std::string>{"+1", "*1"}));
    // Emptying the box ends the interaction by itself. The player has not turned away this time,
    // yet the record checked next is already up to date.
    EXPECT_FALSE(unit->IsInInteraction());
    EXPECT_EQ(Saved().ProductPointsStates[0].ShelfStates, (Shelves{{ProductType::Apple, 2}, {ProductType::Apple, 1}}));
    // An emptied box leaves no entry behind, not one with a count of zero.
    EXPECT_TRUE(Saved().PurchasedBoxesData.empty());
}

// A good in a shopper's hands still belongs to its shelf's record until it is paid for. Here two
// apples stand on the shelf and one is carried, so the record says 3 for a shelf with two places.
TEST_F(Shelving, GoodsAShopperCarriesOffAShelfStockedFullAgainComeBackInABoxAfterANewStart) {
    ShelfAt(0).ApplyData({ProductType::Apple, 2});
    engine::Ref<ContainerProduct> carried;
    ASSERT_TRUE(ShelfAt(0).TryTakeItem(carried));
    // ApplyData adds to what stands on the shelf: one apple is left after the shopper's, and one
    // more makes two.
    ShelfAt(0).ApplyData({ProductType::Apple, 1}); // stocked full again
    ASSERT_EQ(ShelfAt(0).ItemsCount(), 2);
    points->RecordUnits();
    const GameStorage::ProductStorageData saved = Saved().ProductPointsStates.at(0);
    EXPECT_EQ(saved.ShelfStates[0], (GameStorage::ShelfData{ProductType::Apple, 3}));

    // The shop set out again from that record: the shelf's places, and a box for the rest.
    ItemStorage& again = MakeUnit(ShelfType::Fruits, false);
    auto& pointsAgain = engine::SceneObject::Create("points again").Add<ProductPoints>();
    pointsAgain.SetPoints({&again});
    pointsAgain.Construct(&save, storage);
    // The record of 3 is split on the way in: two apples fill the shelf's places and the third
    // goes to the storage, which sets out a box for it.
    pointsAgain.ApplyData(saved);
    EXPECT_EQ(again.Shelves()[0]->ItemsCount(), 2);
    ASSERT_EQ(storage->GetContainers().size(), 1u);
    EXPECT_EQ(storage->GetContainers()[0]->ProductsCount(), 1);
    // The new box is in the save at once, without another call to RecordUnits.
    EXPECT_EQ(Saved().PurchasedBoxesData, (std::vector<GameStorage::BoxData>{{ProductType::Apple, 1}}));
}

// Compares the goods owned before the close with those found after a new start. With apples
// restocked twice, four are carried and two stand on the shelf: 6 owned, or 3 once three are paid
// for. With bananas, two apples are carried and two bananas stand: 4 owned, or 3 with one apple
// paid.
TEST_F(Shelving, EveryGoodShoppersCarryUnpaidComesBackAfterANewStartAndNoneThatWasPaid) {
    // The shelf holds apples, shoppers carry some off, and it is stocked again: with another
    // product once it was empty, or with apples more than once, so that more goods are out than
    // the shelf has places.
    struct Case {
        const char* name;
        std::vector<ProductType> restocks; ///< Each fills the shelf after shoppers emptied it.
        int paid;                          ///< Of the goods carried off, paid for before the close.
    };
    for (const Case& c : {Case{"stocked with bananas", {ProductType::Banana}, 0},
                          Case{"stocked with bananas, one apple paid", {ProductType::Banana}, 1},
                          Case{"stocked with apples twice", {ProductType::Apple, ProductType::Apple}, 0},
                          Case{"stocked with apples twice, three paid", {ProductType::Apple, ProductType::Apple}, 3}}) {
        // Names the failing case, since the checks below are shared by all four.
        SCOPED_TRACE(c.name);
        ItemStorage& before = MakeUnit();
        BoxStorage& storageBefore = MakeStorage();
        auto& pointsBefore = engine::SceneObject::Create("points before").Add<ProductPoints>();
        pointsBefore.SetPoints({&before});
        pointsBefore.Construct(&save, &storageBefore);
        storageBefore.SetProductPoints(&pointsBefore);
        Step(); // the storage has set out its saved boxes: none
        Shelf& shelf = *before.Shelves()[0];
        shelf.ApplyData({ProductType::Apple, 2});
        std::vector<engine::Ref<ContainerProduct>> carried;
        for (ProductType restock : c.restocks) {
            // Runs until the shelf has nothing left to give, which also frees it for another
            // product. The references are kept because goods still carried count in the record.
            for (engine::Ref<ContainerProduct> item; shelf.TryTakeItem(item);)
                carried.push_back(item);
            shelf.ApplyData({restock, 2});
        }
        // Recorded, then paid for: the payment's record leaves the paid goods out again.
        pointsBefore.RecordUnits();
        // Destroying the item's object stands for the payment; an item that still exists counts as
        // unpaid.
        for (int i = 0; i < c.paid; ++i)
            engine::Destroy(carried[static_cast<std::size_t>(i)]->Owner());
        // A frame has to pass so that the destroyed goods are gone when the second record is made.
        Step();
        pointsBefore.RecordUnits();
        // Worked out from the shelf and the list of carried goods, not from the record, so that a
        // wrong record cannot agree with itself.
        const int owned = shelf.ItemsCount() + static_cast<int>(carried.size()) - c.paid;
        const GameStorage::ProductStorageData saved = Saved().ProductPointsStates.at(0);

        // A new start sets the shop out from the record.
        ItemStorage& again = MakeUnit(ShelfType::Fruits, false);
        BoxStorage& storageAgain = MakeStorage();
        auto& pointsAgain = engine::SceneObject::Create("points again").Add<ProductPoints>();
        pointsAgain.SetPoints({&again});
        pointsAgain.Construct(&save, &storageAgain);
        storageAgain.SetProductPoints(&pointsAgain);
        pointsAgain.ApplyData(saved);
        // Gives the new storage a frame to set out its boxes before they are counted.
        Step();
        // A good may come back on either shelf, in a box set out or in one still waiting for a
        // place, so all of these are summed.
        int goods = again.Shelves()[0]->ItemsCount() + again.Shelves()[1]->ItemsCount();
        for (const auto& box : storageAgain.GetContainers())
            goods += box->ProductsCount();
        for (const auto& waiting : storageAgain.WaitingBoxes())
            goods += waiting.Amount;
        EXPECT_EQ(goods, owned);
        // The shelf returns with the product it was last stocked with, even when the goods carried
        // off were of another kind.
        EXPECT_EQ(again.Shelves()[0]->Type(), c.restocks.back());

        // The cases share one scene and one save, so each must remove its two shops before the
        // next begins.
        for (auto* o : {&before.Owner(), &storageBefore.Owner(), &pointsBefore.Owner(), &again.Owner(),
                        &storageAgain.Owner(), &pointsAgain.Owner()})
            engine::Destroy(*o);
        // References to the paid goods are empty by now, as their objects were destroyed above.
        for (const auto& item : carried)
            if (item) engine::Destroy(item->Owner());
        // Boxes left in the save would be set out by the next case's storage and counted as its
        // goods.
        Saved().PurchasedBoxesData.clear();
        Step();
    }
}

/// A screen that keeps new holds from starting, as the price screen does.
struct HoldBlocker final : BaseUI, IHoldBlockingScreen {};

// Opens a blocking screen in the middle of one hold and before another, and counts hold starts to
// tell a refused hold from one that merely placed nothing.
TEST_F(Shelving, ThePriceScreenLetsAHoldGoOnButStartsNoNewOne) {
    int holds = 0;
    GameEvents::OnHoldInteractionStart.SubscribeFull(this, 1, [&] { ++holds; });
    Carry(ProductType::Apple);
    Face(90);
    Step(2);
    ASSERT_TRUE(unit->IsInInteraction());
    auto& screen = engine::SceneObject::Create("price screen").Add<HoldBlocker>();

    const engine::Vec2 first = ScreenOf(ShelfAt(0).GetTransform().Position());
    // The finger is pressed and lifted by hand here, since the screen has to open between the two.
    input.FingerDown(0, first);
    Step();
    // The first item is placed as the hold begins; the second has to wait for the interval, which
    // leaves room for the screen to open.
    EXPECT_EQ(ShelfAt(0).ItemsCount(), 1);
    GameEvents::OnUIOpened.Invoke(screen);
    StepSeconds(0.3f);
    input.FingerUp(0, first);
    Step();
    EXPECT_EQ(ShelfAt(0).ItemsCount(), 2) << "the hold under way went on";

    Hold(ScreenOf(ShelfAt(1).GetTransform().Position()), 0.3f);
    EXPECT_EQ(ShelfAt(1).ItemsCount(), 0) << "no new hold while the screen is up";
    // The hold tried under the screen raised no start event at all.
    EXPECT_EQ(holds, 1);

    GameEvents::OnUIClosed.Invoke(screen);
    Hold(ScreenOf(ShelfAt(1).GetTransform().Position()), 0.1f);
    EXPECT_EQ(ShelfAt(1).ItemsCount(), 1);
    EXPECT_EQ(holds, 2);
    // The handler refers to a local counter, so it must be gone before the test returns.
    GameEvents::OnHoldInteractionStart.UnsubscribeFull(this, 1);
}

// A shelf takes a product if it has places for it and does not already hold another kind; both
// refusals must leave the box full and raise no event.
TEST_F(Shelving, AHoldNeverRebindsAStockedShelfNorBindsAProductWithoutPlaces) {
    ShelfAt(0).ApplyData({ProductType::Banana, 1});
    Carry(ProductType::Apple);
    // Three tries over 0.6 seconds outlast the interval between items, so a refusal cannot be
    // mistaken for a wait.
    for (int i = 0; i < 3; ++i) {
        ShelfAt(0).HoldInteract();
        StepSeconds(0.2f);
    }
    EXPECT_EQ(ShelfAt(0).Type(), ProductType::Banana);
    EXPECT_EQ(ShelfAt(0).ItemsCount(), 1);
    EXPECT_EQ(player->box->ProductsCount(), kCapacity);

    // The old box is removed first because Carry simply overwrites the player's pointer to it.
    engine::Destroy(player->box->Owner());
    Carry(ProductType::Banana);
    ShelfAt(1).HoldInteract(); // shelf 1 has no places for bananas
    // A refused shelf stays without a type, so it remains free for a product it does have places
    // for.
    EXPECT_EQ(ShelfAt(1).Type(), ProductType::NoType);
    EXPECT_EQ(player->box->ProductsCount(), kCapacity);
    EXPECT_TRUE(log.events.empty());

    // The same shelf, once a shopper has emptied it, takes the new product.
    engine::Ref<ContainerProduct> item;
    // The first call takes the one banana. The second fails and also clears the reference it was
    // given, so a caller is not left holding the earlier item.
    EXPECT_TRUE(ShelfAt(0).TryTakeItem(item));
    EXPECT_FALSE(ShelfAt(0).TryTakeItem(item));
    EXPECT_EQ(item, nullptr);
    ShelfAt(0).HoldInteract();
    EXPECT_EQ(ShelfAt(0).Type(), ProductType::Banana);
    EXPECT_EQ(ShelfAt(0).ItemsCount(), 1);
}

// Builds a shelf and its tag by hand and follows them through a cost change and a price change.
TEST_F(Shelving, ATagShowsTheSalePriceAndTheMarkerTheLastCostChangeUntilANewPrice) {
    auto& tagObject = engine::SceneObject::Create("tag");
    auto& price = engine::SceneObject::Create("price", &tagObject.GetTransform()).Add<engine::Text>();
    auto& markerObject = engine::SceneObject::Create("marker", &tagObject.GetTransform());
    auto& image = engine::SceneObject::Create("image", &markerObject.GetTransform()).Add<engine::Image>();
    auto& marker = markerObject.Add<RaiseMarker>();
    marker.Setup(&image, engine::Sprite{}, engine::Sprite{});
    // Starts hidden, so that seeing it active later proves the cost change showed it.
    image.Owner().SetActive(false);
    auto& tag = tagObject.Add<PriceView>();
    tag.Setup(nullptr, &price, &marker, nullptr);
    auto& shelf = engine::SceneObject::Create("shelf").Add<Shelf>();
    auto& presetObject = engine::SceneObject::Create("preset", &shelf.GetTransform());
    // One position for apples gives the shelf a capacity of one.
    presetObject.Add<PositionsPreset>().Setup(ProductType::Apple, {&presetObject});
    shelf.Setup({}, &tag, {presetObject.Get<PositionsPreset>()});
    EconomicsSystem economy(nullptr, nullptr, {});
    shelf.SetEconomics(&economy);

    shelf.ApplyData({ProductType::Apple, 4});
    // Four are asked for and the shelf stops at its single place.
    EXPECT_EQ(shelf.ItemsCount(), 1); // one place
    EXPECT_EQ(price.GetText(), "$1.00");
    const auto model = economy.GetPriceModel(ProductType::Apple);
    model->SetCost(1.2f);
    EXPECT_TRUE(image.Owner().ActiveSelf());
    model->SetPrice(1.655f);
    // The tag shows two decimals, with the half cent carried up, and the same price change hides
    // the marker.
    EXPECT_EQ(price.GetText(), "$1.66");
    EXPECT_FALSE(image.Owner().ActiveSelf());
}

// A purse of 200 coins. A purchase it cannot cover leaves the balance alone, and animated income
// is ignored, so the balance changes by purchases alone.
struct Wallet final : IWallet {
    float coins = 200;
    [[nodiscard]] bool CanBuy(float p) const override { return coins >= p; }
    bool TryBuy(float p, CurrencySource) override {
        if (coins < p) return false;
        coins -= p;
        return true;
    }
    void AddAnimatedCoins(float, CurrencySource) override {}
};

// Three units, two of them for fruits, are filled from saved states. States find their unit by
// kind, and among units of one kind the earlier in the list goes first.
TEST_F(FloorRig, UnitsUnlockInListOrderAndSavedUnitsComeBackWithTheirShelves) {
    ItemStorage& fruits0 = MakeUnit(ShelfType::Fruits, false, 5);
    ItemStorage& staple0 = MakeUnit(ShelfType::Staple, false, 8);
    ItemStorage& fruits1 = MakeUnit(ShelfType::Fruits, false, 11);
    auto& points = engine::SceneObject::Create("points").Add<ProductPoints>();
    points.SetPoints({&fruits0, &staple0, &fruits1});
    // With no box storage there is nowhere for goods beyond a shelf's places: the five apples
    // saved below are cut to two and recorded as two.
    points.Construct(&save, nullptr);

    auto shelves = std::make_unique<ShelvesConfig>();
    ShelfProduct staple;
    staple.Type = ShelfType::Staple;
    // Price by index: the purchase below asks for index 1, the 149.9.
    staple.Prices = {0, 149.9f};
    shelves->Shelves.push_back(staple);
    Drovi::Configs::Configs::Set(std::move(shelves));
    Wallet wallet;
    EconomicsSystem economy(&points, nullptr, {});
    economy.SetWallet(&wallet);
    EXPECT_TRUE(economy.PlayerBuy(ShelfType::Staple, 1));
    // The fraction of the price is dropped: 200 - 149 = 51. Rounding up would have left 50.
    EXPECT_EQ(wallet.coins, 51);

    points.ApplyData({ShelfType::Fruits, {{ProductType::Banana, 1}, {ProductType::Apple, 5}}});
    points.ApplyData({ShelfType::Staple, {}});
    // The unit has two shelves, so the third state is reported as an error and left out of the
    // next record.
    points.ApplyData({ShelfType::Fruits, {{ProductType::Apple, 1}, {ProductType::Apple, 1}, {ProductType::Apple, 1}}});
    points.ApplyData({ShelfType::Freezer, {}});        // no such unit: nothing
    points.ApplyData({static_cast<ShelfType>(7), {}}); // unknown kind: skipped
    EXPECT_EQ(TakeErrors().size(), 2u);                // the unknown kind and the extra shelf state
    EXPECT_TRUE(fruits0.Owner().ActiveSelf() && staple0.Owner().ActiveSelf() && fruits1.Owner().ActiveSelf());
    EXPECT_EQ(fruits0.Shelves()[1]->ItemsCount(), 2); // capacity
    EXPECT_FALSE(points.HasPlaces());
    EXPECT_FALSE(economy.PlayerBuy(ShelfType::Staple, 1));

    engine::Ref<ItemStorage> found;
    EXPECT_TRUE(points.TryGetItemStorageWithProduct(ProductType::Banana, found));
    EXPECT_EQ(found.Get(), &fruits0);
    // The shelf passed in is left out of the search. Apples also stand in the other fruits unit,
    // so the answer is yes; bananas stand on the excluded shelf alone, so the next answer is no.
    EXPECT_TRUE(points.IsProductPlacedSomewhere(ProductType::Apple, *fruits0.Shelves()[1]));
    EXPECT_FALSE(points.IsProductPlacedSomewhere(ProductType::Banana, *fruits0.Shelves()[0]));

    // A new game's first unit is written to disk at once.
    points.Unlock(ShelfType::Fruits); // none left: nothing
    points.RecordUnits();
    // One entry for each unit, in the order of the list given to SetPoints.
    ASSERT_EQ(Saved().ProductPointsStates.size(), 3u);
    EXPECT_EQ(Saved().ProductPointsStates[0].ShelfStates, (Shelves{{ProductType::Banana, 1}, {ProductType::Apple, 2}}));
    EXPECT_EQ(Saved().ProductPointsStates[1].ShelfType, ShelfType::Staple);
    EXPECT_EQ(Saved().ProductPointsStates[2].ShelfStates, (Shelves{{ProductType::Apple, 1}, {ProductType::Apple, 1}}));
}

} // namespace
