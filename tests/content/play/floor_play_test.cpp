#include "content/models/shop_room.h"
#include "content/play/play_rig.h"
#include "engine/core/format.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/button.h"
#include "game/economy/economics_system.h"
#include "game/floor/box_container.h"
#include "game/floor/box_storage.h"
#include "game/floor/container_spawn_place.h"
#include "game/floor/item_storage.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/floor/trash_can.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/navigation_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/player/player.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/buy_sheves_ui.h"
#include "game/screens/buy_shop_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/shop_list_element.h"
#include "game/screens/shop_ui.h"
#include "game/screens/ui_controller.h"
#include "game/screens/wallet_ui.h"

using namespace play_testing;
using SystemLocator::SystemsScope;

namespace {

/// The shop floor played by the bot from a new game, by touch only.
class FloorPlay : public PlayRig {
protected:
    static IUIController& Ui() { return *UIController::Instance; }
    static float Coins() { return Drovi::Storages::Storages::Get<GameStorage>().Data.Coins; }
    static bool Usable(const engine::Button* button) {
        return button && button->Owner().ActiveInHierarchy() && button->IsInteractable();
    }
    static BoxStorage& Storage() { return *dynamic_cast<BoxStorage*>(SystemsScope::Get<IBoxStorage>()); }
    static bool Carrying() { return Player::Instance && Player::Instance->HasContainer(); }

    /// A returning player, who has been through the first-play tutorials.
    void StartAfterTheTutorials() {
        StartInTheShop();
        Drovi::Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes = {0, 1, 2, 3, 4};
        Drovi::Storages::Storages::Save<GameStorage>();
        Quit();
        StartInTheShop();
    }

    /// A tap on the veil below the shop's window, which closes it.
    void CloseShop() {
        bot().Tap({540, 40});
        StepSeconds(0.3f);
    }

    /// Earns coins from the store page's first rewarded offer: the wallet's "+" opens it, and the
    /// publisher's card grants the reward once it has counted down.
    void EarnCoins() {
        const float before = Coins();
        ASSERT_TRUE(bot().TapUi(*Ui().Get<WalletUI>()._addButton));
        ShopListElement& offer = *Ui().Get<ShopUI>().BuyShopUI()->_listElements.at(0);
        ASSERT_TRUE(RunUntil([&] { return Usable(offer.GetBuyButton()); }, 2));
        ASSERT_TRUE(bot().TapUi(*offer.GetBuyButton()));
        ASSERT_TRUE(RunUntil([&] { return Coins() > before; }, 8));
        StepSeconds(0.5f);
        CloseShop();
    }

    void OpenShop() {
        ASSERT_TRUE(bot().TapUi(*Ui().Get<GameUI>().ProductsButton));
        StepSeconds(0.3f);
    }

    void BuyBox(ProductType product) {
        OpenShop();
        ShopListElement* row = Ui().Get<ShopUI>().GroceriesUI()->GetElementByType(product);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(Usable(row->GetBuyButton()));
        const std::size_t boxes = Storage().GetContainers().size();
        ASSERT_TRUE(bot().TapUi(*row->GetBuyButton()));
        EXPECT_EQ(Storage().GetContainers().size(), boxes + 1);
        CloseShop();
    }

    /// Walks up to a box in the storage and taps it into the hands.
    void TakeBox(BoxContainer& box) {
        const engine::Vec3 at = box.GetTransform().Position();
        ASSERT_TRUE(bot().WalkTo(at, 1.3f));
        ASSERT_TRUE(bot().LookAt(at));
        StepSeconds(0.2f);
        ASSERT_TRUE(bot().TapAt(at + engine::Vec3(0, 0.15f, 0)));
        ASSERT_TRUE(RunUntil([] { return Carrying() && !Player::Instance->IsContainerInFlight(); }, 2));
    }

    /// Walks up to the bin and taps the carried box into it.
    void BinCarriedBox() {
        auto& bin = Find<TrashCan>("Shop/Bin");
        ASSERT_TRUE(bot().WalkTo(bin.GetTransform().Position(), 1.2f));
        ASSERT_TRUE(bot().Face(bin.GetTransform().Position(), 3));
        StepSeconds(0.3f);
        ASSERT_TRUE(bot().TapAt(bin.GetTransform().Position() + engine::Vec3(0, 0.5f, 0)));
        ASSERT_TRUE(RunUntil([] { return !Carrying(); }, 2));
        StepSeconds(0.5f);
    }

    /// Stands at the unit and holds a finger on one of its shelves until the box is empty or the
    /// shelf full.
    void StockShelf(ItemStorage& unit, int shelf) {
        ASSERT_TRUE(bot().WalkTo(unit.GetMovePoint()->GetTransform().Position(), 0.3f));
        ASSERT_TRUE(bot().Face(unit.GetTransform().Position(), 3));
        StepSeconds(0.3f);
        ASSERT_TRUE(unit.IsPlayerEnter());
        Shelf& target = *unit.Shelves().at(static_cast<std::size_t>(shelf));
        ASSERT_TRUE(bot().HoldAt(target.GetTransform().Position() + engine::Vec3(0, 0.15f, 0), 60 * 8));
    }
};

TEST_F(FloorPlay, TheBotWalksUpToTheFirstStandAndStartsStockingIt) {
    StartInTheShop();
    auto& stand = Find<ItemStorage>("Shop/Units/unit.fruits.0");
    ASSERT_TRUE(stand.Owner().ActiveInHierarchy());
    const engine::Vec3 standPoint = stand.GetMovePoint()->GetTransform().Position();
    ASSERT_TRUE(bot().WalkTo(standPoint, 0.3f));
    ASSERT_TRUE(bot().Face(stand.GetTransform().Position(), 3));
    StepSeconds(0.2f);
    EXPECT_TRUE(stand.IsPlayerEnter());
}

TEST_F(FloorPlay, APlayerWhoFacesAUnitSquarelyBeforeAnyPartOfItsFrontStartsStockingIt) {
    StartInTheShop();
    auto& stand = Find<ItemStorage>("Shop/Units/unit.fruits.0");
    const engine::Transform& unit = stand.GetTransform();
    // In the unit's own frame, its front towards -z: before its middle and before either end, near
    // and at arm's length.
    for (const engine::Vec3 standing :
         {engine::Vec3(0, 0, -1.3f), engine::Vec3(-0.6f, 0, -1.3f), engine::Vec3(0.6f, 0, -1.3f),
          engine::Vec3(-0.55f, 0, -1.0f), engine::Vec3(0.55f, 0, -1.0f)}) {
        SCOPED_TRACE(engine::Format("standing at {0:F2}, {1:F2}", standing.x, standing.z));
        const engine::Vec3 at = unit.TransformPoint(standing);
        ASSERT_TRUE(bot().WalkPath({at.x, 0, at.z}, 0.1f));
        ASSERT_TRUE(bot().Face(unit.TransformPoint(standing + engine::Vec3(0, 0, 3)), 2));
        StepSeconds(0.2f);
        EXPECT_TRUE(stand.IsPlayerEnter());
        // Turned away, the unit lets go.
        ASSERT_TRUE(bot().Face(unit.TransformPoint(standing - engine::Vec3(0, 0, 3)), 4));
        StepSeconds(0.2f);
        EXPECT_FALSE(stand.IsPlayerEnter());
    }
}

TEST_F(FloorPlay, ABoxIsBoughtStockedPricedBinnedPutBackAndThrownAndAllIsThereAfterANewStart) {
    StartAfterTheTutorials();
    EarnCoins();
    BuyBox(ProductType::Apple);
    BoxContainer& box = *Storage().GetContainers().back();
    TakeBox(box);

    auto& stand = Find<ItemStorage>("Shop/Units/unit.fruits.0");
    StockShelf(stand, 1);
    Shelf& shelf = *stand.Shelves()[1];
    EXPECT_EQ(shelf.ItemsCount(), 20);
    // The shelf's tag opens the price screen; two cents up, then apply.
    StepSeconds(1);
    auto& price = Ui().Get<ItemPriceChangeUI>();
    const float before = SystemsScope::Get<EconomicsSystem>()->GetItemPrice(ProductType::Apple);
    ASSERT_TRUE(bot().TapAt(shelf.GetPriceView()->GetTransform().Position()));
    ASSERT_TRUE(RunUntil([&] { return price.Owner().ActiveInHierarchy(); }, 1));
    StepSeconds(0.5f);
    ASSERT_TRUE(bot().TapUi(*price._add));
    ASSERT_TRUE(bot().TapUi(*price._add));
    ASSERT_TRUE(bot().TapUi(*price.ApplyButton()));
    StepSeconds(0.5f);
    EXPECT_FALSE(price.Owner().ActiveInHierarchy());
    const float set = SystemsScope::Get<EconomicsSystem>()->GetItemPrice(ProductType::Apple);
    EXPECT_NEAR(set, before + 0.02f, 0.001f);

    // The empty box goes into the bin.
    ASSERT_NO_FATAL_FAILURE(BinCarriedBox());
    EXPECT_TRUE(Storage().GetContainers().empty());

    // A second box is taken, put back on a free place, taken again and thrown onto the floor.
    EarnCoins();
    BuyBox(ProductType::Apple);
    BoxContainer& second = *Storage().GetContainers().back();
    TakeBox(second);
    ContainerSpawnPlace* free = nullptr;
    for (const auto& place : Storage().SpawnPlaces()) {
        if (!place->IsBusy()) free = place.Get();
    }
    ASSERT_NE(free, nullptr);
    ASSERT_TRUE(bot().LookAt(free->GetTransform().Position()));
    StepSeconds(0.3f);
    ASSERT_TRUE(bot().TapAt(free->GetTransform().Position() + engine::Vec3(0, 0.1f, 0)));
    ASSERT_TRUE(RunUntil([] { return !Carrying(); }, 2));
    EXPECT_EQ(free->Container.Get(), &second);
    TakeBox(second);
    ASSERT_TRUE(bot().Face(bot().Position() + engine::Vec3(1, 0, 0), 4)); // the open aisle
    bot().Look(40);
    ASSERT_TRUE(bot().TapUi(*Ui().Get<GameUI>().ThrowBoxButton));
    ASSERT_TRUE(RunUntil([] { return !Carrying(); }, 2));
    StepSeconds(2);
    EXPECT_EQ(second.GetTransform().Parent(), nullptr) << "the thrown box lies loose in the shop";
    EXPECT_EQ(std::count(Storage().GetContainers().begin(), Storage().GetContainers().end(), &second), 1);

    const float coins = Coins();

    // Quit and come back: everything is where it was left.
    Quit();
    StartInTheShop();
    auto& again = Find<ItemStorage>("Shop/Units/unit.fruits.0");
    EXPECT_EQ(again.Shelves()[1]->ItemsCount(), 20);
    EXPECT_EQ(again.Shelves()[1]->Type(), ProductType::Apple);
    EXPECT_NEAR(SystemsScope::Get<EconomicsSystem>()->GetItemPrice(ProductType::Apple), set, 0.001f);
    ASSERT_EQ(Storage().GetContainers().size(), 1u);
    EXPECT_EQ(Storage().GetContainers()[0]->ContainerProductType(), ProductType::Apple);
    EXPECT_EQ(Storage().GetContainers()[0]->ProductsCount(), 20);
    EXPECT_FLOAT_EQ(Coins(), coins);
}

TEST_F(FloorPlay, ABoxBinnedFullStaysGoneAfterASaveAndAKill) {
    StartAfterTheTutorials();
    EarnCoins();
    BuyBox(ProductType::Apple);
    TakeBox(*Storage().GetContainers().back());
    ASSERT_NO_FATAL_FAILURE(BinCarriedBox());
    // Then some other change writes the whole record (a price, a switch), and the game dies.
    ASSERT_TRUE(Drovi::Storages::Storages::Save<GameStorage>());
    game.Kill();
    StartInTheShop();
    EXPECT_TRUE(Storage().GetContainers().empty()) << "the box and its 20 apples stay in the bin";
    EXPECT_TRUE(Storage().WaitingBoxes().empty());
}

TEST_F(FloorPlay, TheBinIsSolidWhetherOrNotThePlayerFacesIt) {
    StartAfterTheTutorials();
    auto& bin = Find<TrashCan>("Shop/Bin");
    const engine::Transform& t = bin.GetTransform();
    // The player comes from behind the bin and backs towards the wall before it, looking away: it
    // never faces the bin, so the bin takes no taps meanwhile.
    const engine::Vec3 behind = t.TransformPoint({0, 0, 1.4f});
    ASSERT_TRUE(bot().WalkPath(behind, 0.2f));
    ASSERT_TRUE(bot().Face(behind + t.Forward(), 4));
    bot().Push(-t.Forward(), 3);
    EXPECT_GT(t.InverseTransformPoint(bot().Position()).z, 0.2f) << "the player walked into the bin";

    // Thrown boxes and walkers meet the same body: a ray at knee height across it stops on it,
    // and the walking mesh leaves it out.
    const engine::Vec3 aside = t.TransformPoint({-1.2f, 0.3f, 0});
    const auto hit =
        engine::PhysicsWorld::Get().Raycast(aside, t.Right(), 1.5f, engine::Layers::All, engine::QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->collider->GetTransform().IsChildOf(t)) << hit->collider->Owner().Name();
    if (!engine::Navigation::Get().HasMesh()) NavigationService::Instance->Bake();
    ASSERT_TRUE(engine::Navigation::Get().HasMesh());
    const auto walkable = engine::Navigation::Get().SamplePosition(t.Position(), 0.1f);
    EXPECT_FALSE(walkable) << "a walker may stand in the bin at " << walkable->position.x << ", "
                           << walkable->position.z;
}

/// Goods the shop owns: on the shelves, in the storage's boxes and those waiting for a place, and
/// in the box in the hands or on its way.
int GoodsOwned() {
    int goods = 0;
    for (const auto& unit : SystemsScope::Get<ProductPoints>()->Points())
        for (const auto& shelf : unit->Shelves())
            goods += shelf->ItemsCount();
    const BoxStorage& storage = *dynamic_cast<BoxStorage*>(SystemsScope::Get<IBoxStorage>());
    for (const auto& box : storage.GetContainers())
        if (box) goods += box->ProductsCount();
    for (const auto& waiting : storage.WaitingBoxes())
        goods += waiting.Amount;
    const auto& boxes = storage.GetContainers();
    if (Player::Instance && Player::Instance->HasContainer()) {
        auto* held = dynamic_cast<BoxContainer*>(&Player::Instance->CurrentContainer()->BoxComponent());
        if (held && std::find(boxes.begin(), boxes.end(), held) == boxes.end()) goods += held->ProductsCount();
    }
    return goods;
}

TEST_F(FloorPlay, AQuitOrARestartInTheMiddleOfAnyMoveOfABoxKeepsEveryGood) {
    StartAfterTheTutorials();
    const auto stand = [this]() -> ItemStorage& { return Find<ItemStorage>("Shop/Units/unit.fruits.0"); };
    const auto free = [] {
        for (const auto& place : Storage().SpawnPlaces())
            if (!place->IsBusy()) return place.Get();
        return static_cast<ContainerSpawnPlace*>(nullptr);
    };
    // Each move is cut a few frames after it starts, by closing the game or by its own restart.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"flying into the hands",
         [&] {
             BoxContainer& box = *Storage().GetContainers().back();
             ASSERT_TRUE(bot().WalkTo(box.GetTransform().Position(), 1.3f));
             ASSERT_TRUE(bot().LookAt(box.GetTransform().Position()));
             StepSeconds(0.2f);
             ASSERT_TRUE(bot().TapAt(box.GetTransform().Position() + engine::Vec3(0, 0.15f, 0)));
             ASSERT_TRUE(Player::Instance->IsContainerInFlight());
         }},
        {"a product flying onto a shelf",
         [&] {
             TakeBox(*Storage().GetContainers().back());
             ItemStorage& unit = stand();
             ASSERT_TRUE(bot().WalkTo(unit.GetMovePoint()->GetTransform().Position(), 0.3f));
             ASSERT_TRUE(bot().Face(unit.GetTransform().Position(), 3));
             StepSeconds(0.3f);
             const Shelf& shelf = *unit.Shelves().at(1);
             const int before = shelf.ItemsCount();
             ASSERT_TRUE(bot().HoldAt(shelf.GetTransform().Position() + engine::Vec3(0, 0.15f, 0), 3));
             ASSERT_GT(shelf.ItemsCount(), before);
         }},
        {"flying back to its place",
         [&] {
             TakeBox(*Storage().GetContainers().back());
             ContainerSpawnPlace* place = free();
             ASSERT_NE(place, nullptr);
             ASSERT_TRUE(bot().LookAt(place->GetTransform().Position()));
             StepSeconds(0.3f);
             ASSERT_TRUE(bot().TapAt(place->GetTransform().Position() + engine::Vec3(0, 0.1f, 0)));
             ASSERT_TRUE(Player::Instance->IsContainerInFlight());
         }},
        {"thrown and in the air",
         [&] {
             TakeBox(*Storage().GetContainers().back());
             ASSERT_TRUE(bot().Face(bot().Position() + engine::Vec3(1, 0, 0), 4)); // the open aisle
             bot().Look(40);
             ASSERT_TRUE(bot().TapUi(*Ui().Get<GameUI>().ThrowBoxButton));
             ASSERT_FALSE(Carrying());
         }},
    };
    for (const bool restart : {false, true}) {
        for (const auto& [name, move] : moves) {
            SCOPED_TRACE(engine::Format("{0}, {1}", name, restart ? "restarted" : "closed"));
            // Room for the new box and the one put back.
            while (Storage().GetContainers().size() + 2 > Storage().SpawnPlaces().size()) {
                TakeBox(*Storage().GetContainers().front());
                ASSERT_NO_FATAL_FAILURE(BinCarriedBox());
            }
            EarnCoins();
            BuyBox(ProductType::Apple);
            StepSeconds(0.5f);
            const int owned = GoodsOwned();
            ASSERT_NO_FATAL_FAILURE(move());
            Step(3);
            if (restart) {
                GameService::Instance->Restart();
                ASSERT_TRUE(RunUntil([] { return !InTheShop(); }, 1));
                ASSERT_TRUE(RunUntil([] { return InTheShop(); }, 8));
                StepSeconds(3);
            } else {
                Quit();
                StartInTheShop();
            }
            EXPECT_EQ(GoodsOwned(), owned);
            EXPECT_FALSE(Carrying());
        }
    }
}

TEST_F(FloorPlay, AUnitBoughtOnTheEquipmentPageOpensInTheShopAndStaysAfterANewStart) {
    // A returning player who has reached the level of the first pantry shelf.
    StartAfterTheTutorials();
    GameStorage::GameStorageData& saved = Drovi::Storages::Storages::Get<GameStorage>().Data;
    saved.PlayerLevel = 3;
    Drovi::Storages::Storages::Save<GameStorage>();
    Quit();
    StartInTheShop();
    EarnCoins();
    EarnCoins();

    OpenShop();
    ASSERT_TRUE(bot().TapUi(*Ui().Get<ShopUI>().EquipmentButton()));
    StepSeconds(0.3f);
    ShopListElement* pantry = Ui().Get<ShopUI>().ShelvesUI()->GetElementByType(ShelfType::Staple);
    ASSERT_NE(pantry, nullptr);
    ASSERT_TRUE(Usable(pantry->GetBuyButton()));
    const float before = Coins();
    ASSERT_TRUE(bot().TapUi(*pantry->GetBuyButton()));
    CloseShop();
    EXPECT_TRUE(Level().Find("Shop/Units/unit.staple.0")->ActiveSelf());
    EXPECT_FLOAT_EQ(Coins(), before - 35);

    Quit();
    StartInTheShop();
    EXPECT_TRUE(Level().Find("Shop/Units/unit.staple.0")->ActiveSelf());
    EXPECT_FALSE(Level().Find("Shop/Units/unit.staple.1")->ActiveSelf());
    EXPECT_FLOAT_EQ(Coins(), before - 35);
}

} // namespace

/// Walking the player's body straight at each side of the room and out of the door, in long
/// strides, for long enough to cross it twice: the walls, the glass front and the doorway hold it
/// inside.
TEST_F(FloorPlay, ThePlayerCannotWalkOutThroughTheWallsOrTheGlassFront) {
    StartInTheShop();
    auto& body = Find<engine::CharacterController>("Player");
    const engine::Vec3 start = body.GetTransform().Position();
    for (const engine::Vec3 way :
         {engine::Vec3(0, 0, 1), engine::Vec3(0, 0, -1), engine::Vec3(1, 0, 0), engine::Vec3(-1, 0, 0),
          glm::normalize(engine::Vec3(1, 0, 1)), glm::normalize(engine::Vec3(0.17f, 0, 1)),
          glm::normalize(engine::Vec3(-1, 0, 1)), glm::normalize(engine::Vec3(0.4f, 0, 1))}) {
        body.GetTransform().SetPosition(start);
        for (int i = 0; i < 600; ++i) {
            body.Move(way * 0.7f);
            Step();
        }
        const engine::Vec3 at = body.GetTransform().Position();
        EXPECT_LT(std::abs(at.x), content::ShopWidth / 2) << "walking " << way.x << "," << way.z;
        EXPECT_LT(std::abs(at.z), content::ShopDepth / 2) << "walking " << way.x << "," << way.z;
    }
    // Out through the doorway, which the shoppers still walk through.
    engine::Vec3 door = Level().Find("Store entrance")->GetTransform().Position();
    door.y = 0;
    body.GetTransform().SetPosition(door);
    for (int i = 0; i < 100; ++i) {
        body.Move(engine::Vec3(0, 0, 0.7f));
        Step();
    }
    EXPECT_LT(body.GetTransform().Position().z, content::ShopDepth / 2) << "the player stays in the shop";
}
