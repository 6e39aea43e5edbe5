#include "content/screens/screens_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/soft_box.h"
#include "game/economy/economics_system.h"
#include "game/economy/i_wallet.h"
#include "game/economy/progression_system.h"
#include "game/floor/box_container.h"
#include "game/floor/box_storage.h"
#include "game/floor/container_product.h"
#include "game/floor/container_spawn_place.h"
#include "game/floor/item_storage.h"
#include "game/floor/move_point.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/iap_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/utils/resources.h"
#include "game/publisher/i_ads_service.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/buy_sheves_ui.h"
#include "game/screens/buy_shop_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/notification_manager.h"
#include "game/screens/shop_list_element.h"
#include "game/screens/shop_ui.h"
#include "game/screens/wallet_ui.h"

#include "engine/core/format.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

using Drovi::Configs::Configs;
using Drovi::Configs::ProductsConfig;
using Drovi::Storages::Storages;
using SystemLocator::SystemsScope;

namespace {

/// Advertisements on demand: it records what was asked and answers when the test says so.
class RecordingAds final : public IAdsService {
public:
    bool ready = false;
    std::vector<std::string> shown;
    std::function<void(bool)> pending;

    void ShowInterstitial(const std::string&, std::function<void()>) override {}
    void ShowRewarded(const std::string& place, std::function<void(bool)> onClose) override {
        shown.push_back(place);
        pending = std::move(onClose);
    }
    bool SubscribeOnAdsUpdateStatus(AdsPlaces, std::function<void(bool)>) override { return ready; }
    void UnSubscribeOnAdsUpdateStatus(AdsPlaces, const std::function<void(bool)>&) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    [[nodiscard]] std::string AdsPlace(AdsPlaces) const override { return {}; }
    [[nodiscard]] bool GetAdsReachability(const std::string& place) const override {
        return ready && place == "ad_rewarded_money";
    }
    /// The advertisement closes, with or without the reward.
    void Finish(bool rewarded) {
        auto done = std::exchange(pending, nullptr);
        if (done) done(rewarded);
    }
};

/// The economy pays through the wallet service, as the level's wiring hands it over.
class ServiceWallet final : public IWallet {
public:
    [[nodiscard]] bool CanBuy(float price) const override { return WalletService::Instance->CanBuy(price); }
    bool TryBuy(float price, CurrencySource source) override { return WalletService::Instance->TryBuy(price, source); }
    void AddAnimatedCoins(float coins, CurrencySource source) override {
        WalletService::Instance->AddAnimatedCoins(coins, nullptr, std::nullopt, true, source);
    }
};

/// Counts what the shop announces.
struct Announcements {
    std::vector<ProductType> products;
    std::vector<ShelfType> shelves;
    int groceriesClosed = 0, shelvesClosed = 0, pagesOpened = 0;
    /// The coins on disk at the moment the wallet paid for something.
    std::vector<float> coinsOnDiskWhenPaid;
    std::function<float()> diskCoins;

    void Product(ProductType p) { products.push_back(p); }
    void Shelf(ShelfType s) { shelves.push_back(s); }
    void GroceriesClosed() { ++groceriesClosed; }
    void ShelvesClosed() { ++shelvesClosed; }
    void PageOpened() { ++pagesOpened; }
    void Paid(float, CurrencySource) { coinsOnDiskWhenPaid.push_back(diskCoins()); }
};

/// The screens scene, the game service and a small level: a systems scope with progression, a
/// box storage with `kPlaces` places and the shop's units (a fruit stand in use, one more and two
/// pantry shelves not yet), the real configuration, and advertisements the test answers.
class Shop : public testing_support::Screens {
protected:
    static constexpr int kPlaces = 2;

    Shop() {
        IAdsService::Instance = &ads;
        for (const auto& p : Configs::Get<ProductsConfig>()->Products)
            Resources::AddTemplate("Boxes", BoxTemplate(p.Type, p.BoxTemplate, p.ProductsCapacity()), "BoxContainer");
        engine::SceneObject::Create("GameService").Add<GameService>();
        GameEvents::OnProductBought.Subscribe(&heard, &Announcements::Product);
        GameEvents::OnNewShelfBought.Subscribe(&heard, &Announcements::Shelf);
        GameEvents::OnShopGroceriesPageClosed.Subscribe(&heard, &Announcements::GroceriesClosed);
        GameEvents::OnShopShelvesPageClosed.Subscribe(&heard, &Announcements::ShelvesClosed);
        GameEvents::OnShopPageOpened.Subscribe(&heard, &Announcements::PageOpened);
        GameEvents::OnWalletCoinsRemoved.Subscribe(&heard, &Announcements::Paid);
        heard.diskCoins = [this] { return DiskCoins(); };
    }
    ~Shop() override {
        GameEvents::OnProductBought.Unsubscribe(&heard, &Announcements::Product);
        GameEvents::OnNewShelfBought.Unsubscribe(&heard, &Announcements::Shelf);
        GameEvents::OnShopGroceriesPageClosed.Unsubscribe(&heard, &Announcements::GroceriesClosed);
        GameEvents::OnShopShelvesPageClosed.Unsubscribe(&heard, &Announcements::ShelvesClosed);
        GameEvents::OnShopPageOpened.Unsubscribe(&heard, &Announcements::PageOpened);
        GameEvents::OnWalletCoinsRemoved.Unsubscribe(&heard, &Announcements::Paid);
        IAdsService::Instance = nullptr;
        Resources::Clear();
    }

    static engine::Template<BoxContainer> BoxTemplate(ProductType type, const std::string& name, int capacity) {
        return {name, [type, capacity](engine::SceneObject& o) {
                    o.Add<engine::BoxCollider>().SetSize({0.44f, 0.22f, 0.32f});
                    o.Add<engine::Rigidbody>().SetKinematic(true);
                    auto& zone = engine::SceneObject::Create("zone", &o.GetTransform());
                    zone.Add<engine::BoxCollider>().SetTrigger(true);
                    std::vector<engine::Ref<ContainerProduct>> items;
                    for (int i = 0; i < capacity; ++i)
                        items.emplace_back(
                            &engine::SceneObject::Create("item", &o.GetTransform()).Add<ContainerProduct>());
                    o.Add<BoxContainer>().Setup(type, &zone, std::move(items));
                }};
    }

    static ItemStorage& Unit(engine::SceneObject& parent, ShelfType type, float x) {
        auto& root = engine::SceneObject::Create("unit", &parent.GetTransform());
        root.GetTransform().SetPosition({x, 0, 6});
        auto& point = engine::SceneObject::Create("stand", &root.GetTransform()).Add<MovePoint>();
        auto& unit = root.Add<ItemStorage>();
        unit.Setup(type, nullptr, &point, {});
        root.SetActive(false);
        return unit;
    }

    /// Loads the level with the saved level, coins and units, and starts it as the game does.
    void StartLevel(int level, float coins) {
        Saved().PlayerLevel = level;
        Saved().Coins = coins;
        engine::Template<SystemsScope> scope("Level", [](engine::SceneObject& root) {
            root.Add<SystemsScope>();
            root.Add<ProgressionSystem>();
            auto& storage = engine::SceneObject::Create("BoxStorage", &root.GetTransform());
            storage.GetTransform().SetPosition({0, 0.5f, 3});
            for (int i = 0; i < kPlaces; ++i) {
                auto& place = engine::SceneObject::Create("place", &storage.GetTransform());
                place.GetTransform().SetLocalPosition({0.6f * static_cast<float>(i), 0.3f, 0});
                place.Add<ContainerSpawnPlace>();
            }
            storage.Add<engine::BoxCollider>().SetTrigger(true);
            storage.Add<BoxStorage>();
            auto& points = engine::SceneObject::Create("ProductPoints", &root.GetTransform());
            points.Add<ProductPoints>().SetPoints(
                {&Unit(points, ShelfType::Fruits, 0), &Unit(points, ShelfType::Fruits, 2),
                 &Unit(points, ShelfType::Staple, 4), &Unit(points, ShelfType::Staple, 6)});
        });
        auto root = scope.Instantiate();
        auto* save = SystemsScope::Get<Core::Systems::SaveSystem::SaveSystem>();
        SystemsScope::Get<ProductPoints>()->Construct(save, SystemsScope::Get<IBoxStorage>());
        SystemsScope::Get<EconomicsSystem>()->SetWallet(&serviceWallet);
        Step(4); // the game service's first frames wire the screens and initialise the level
    }

    static float BoxCost(ProductType product) { return SystemsScope::Get<EconomicsSystem>()->GetBoxCost(product); }
    GameStorage::GameStorageData& Saved() { return Storages::Get<GameStorage>().Data; }
    /// The record on disk, or an empty object when none was written.
    nlohmann::json Disk() const {
        const auto text = files->ReadText("GameStorage.json");
        return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
    }
    float DiskCoins() const { return Disk().value("Coins", 0.0f); }

    ShopUI& ShopScreen() { return Screen<ShopUI>(); }
    BuyProductsUI& Groceries() { return *ShopScreen().GroceriesUI(); }
    BuyShevesUI& Equipment() { return *ShopScreen().ShelvesUI(); }
    BuyShopUI& Store() { return *ShopScreen().BuyShopUI(); }
    void OpenShop() { TapOn(*Screen<GameUI>().ProductsButton); }
    void TapBuy(ShopListElement& row) { TapOn(*row.GetBuyButton()); }
    static bool Shown(const engine::Component* c) { return c && c->Owner().ActiveInHierarchy(); }
    static bool CanBuy(ShopListElement& row) {
        return Shown(row.GetBuyButton()) && row.GetBuyButton()->IsInteractable();
    }

    /// A tap on the veil, below the window.
    void TapVeil() { Tap({540, 40}); }

    RecordingAds ads;
    ServiceWallet serviceWallet;
    Announcements heard;
};

TEST_F(Shop, ABoxBoughtByTappingIsPlacedAndReachesTheDiskWithTheCoinsThatPaidForIt) {
    StartLevel(2, 100);
    OpenShop();
    ASSERT_TRUE(ShopScreen().ActiveSelf());
    // Opening shows the groceries page and announces the equipment page as closed.
    EXPECT_TRUE(Shown(&Groceries()));
    EXPECT_FALSE(Shown(&Equipment()));
    EXPECT_EQ(heard.shelvesClosed, 1);
    EXPECT_EQ(heard.pagesOpened, 1);

    ShopListElement& banana = *Groceries().GetElementByType(ProductType::Banana);
    // The day's cost of a box of twelve, which the morning's cost change may have moved.
    const float cost = BoxCost(ProductType::Banana);
    EXPECT_EQ(banana._price->GetText(), "$" + engine::FormatNumber(static_cast<double>(cost), "F2"));
    EXPECT_EQ(banana._countText->GetText(), "X12");
    ASSERT_TRUE(CanBuy(banana));
    TapBuy(banana);

    const auto& boxes = SystemsScope::Get<IBoxStorage>()->GetContainers();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->ContainerProductType(), ProductType::Banana);
    EXPECT_FLOAT_EQ(Saved().Coins, 100 - cost);
    EXPECT_EQ(heard.products, std::vector<ProductType>{ProductType::Banana});
    // At the moment of paying, the disk still held the old balance; afterwards it holds both.
    ASSERT_EQ(heard.coinsOnDiskWhenPaid.size(), 1u);
    EXPECT_NE(heard.coinsOnDiskWhenPaid[0], 100 - cost);
    const nlohmann::json disk = Disk();
    EXPECT_FLOAT_EQ(disk["Coins"].get<float>(), 100 - cost);
    ASSERT_EQ(disk["PurchasedBoxesData"].size(), 1u);
    EXPECT_EQ(disk["PurchasedBoxesData"][0]["ProductType"], static_cast<int>(ProductType::Banana));
}

TEST_F(Shop, RowsShowTheirLevelLocksAndCannotBuyWithoutCoinsOrAFreePlace) {
    StartLevel(2, 0);
    // The cheapest and the dearest box of the first two levels, whatever the morning's cost change did.
    std::vector<ProductType> offered{ProductType::Apple, ProductType::Banana, ProductType::Broccoli};
    std::sort(offered.begin(), offered.end(), [](ProductType a, ProductType b) { return BoxCost(a) < BoxCost(b); });
    const ProductType cheap = offered.front();
    const ProductType dear = offered.back();
    ASSERT_LT(std::ceil(BoxCost(cheap)), BoxCost(dear));
    const float coins = std::ceil(BoxCost(cheap));
    Saved().Coins = coins;
    OpenShop();
    ShopListElement& cheapRow = *Groceries().GetElementByType(cheap);
    ShopListElement& dearRow = *Groceries().GetElementByType(dear);
    ShopListElement& cereal = *Groceries().GetElementByType(ProductType::Cereal); // level 3
    EXPECT_TRUE(CanBuy(cheapRow));
    EXPECT_FALSE(CanBuy(dearRow));
    EXPECT_TRUE(Shown(dearRow.GetBuyButton()));
    EXPECT_FALSE(Shown(cereal.GetBuyButton()));
    EXPECT_TRUE(Shown(cereal._levelToUnlock.Get()));
    EXPECT_EQ(cereal._levelToUnlock->GetText(), "Reach level 3");

    // Not enough coins: the tap buys nothing and announces nothing.
    TapBuy(dearRow);
    EXPECT_TRUE(SystemsScope::Get<IBoxStorage>()->GetContainers().empty());
    EXPECT_FLOAT_EQ(Saved().Coins, coins);
    EXPECT_TRUE(heard.products.empty());

    // The coins buy the cheaper box; with every place taken nothing can be bought.
    TapBuy(cheapRow);
    EXPECT_FLOAT_EQ(Saved().Coins, coins - BoxCost(cheap));
    SystemsScope::Get<IBoxStorage>()->SpawnContainer(ProductType::Apple, true);
    Saved().Coins = 500;
    ShopScreen().Close();
    OpenShop();
    for (const auto& row : Groceries()._listElements)
        EXPECT_FALSE(row->GetBuyButton()->IsInteractable()) << ToString(row->Product.Type);
    TapBuy(cheapRow);
    EXPECT_EQ(heard.products, std::vector<ProductType>{cheap});
    EXPECT_FLOAT_EQ(Saved().Coins, 500);
}

TEST_F(Shop, TheFirstRowsAreTheCheapestLevelsAndShowWithoutScrolling) {
    StartLevel(3, 100);
    ShopScreen().Open();
    Step();
    const engine::Rect page = Groceries().Owner().Get<engine::RectTransform>()->ScreenRect();
    auto inView = [&](const engine::Component& c) {
        const engine::Rect r = c.Owner().Get<engine::RectTransform>()->ScreenRect();
        return r.y >= page.y - 0.5f && r.y + r.height <= page.y + page.height + 0.5f;
    };
    // Lowest unlock level first, equal levels in reverse catalogue order.
    std::vector<ProductType> order;
    for (const auto& child : Groceries()._content->Owner().Children()) {
        if (const auto row = child->Get<ShopListElement>(); row && child->ActiveSelf())
            order.push_back(row->Product.Type);
    }
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<ProductType>(order.begin(), order.begin() + 4),
              (std::vector<ProductType>{ProductType::Apple, ProductType::Broccoli, ProductType::Banana,
                                        ProductType::Cereal}));
    for (ProductType p : {ProductType::Broccoli, ProductType::Banana, ProductType::Cereal})
        EXPECT_TRUE(inView(*Groceries().GetElementByType(p))) << ToString(p);

    TapOn(*ShopScreen().EquipmentButton());
    EXPECT_EQ(heard.groceriesClosed, 1);
    const engine::Rect shelves = Equipment().Owner().Get<engine::RectTransform>()->ScreenRect();
    ShopListElement* staple = Equipment().GetElementByType(ShelfType::Staple);
    ASSERT_NE(staple, nullptr);
    const engine::Rect r = staple->Owner().Get<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(r.y, shelves.y);
    EXPECT_LE(r.y + r.height, shelves.y + shelves.height);
}

TEST_F(Shop, AUnitBoughtByTappingComesIntoTheShopAndEachFreeUnitHasItsOwnPrice) {
    StartLevel(3, 100);
    OpenShop();
    TapOn(*ShopScreen().EquipmentButton());
    ASSERT_TRUE(Shown(&Equipment()));
    // The second fruit stand and both pantry shelves are for sale, each at its own purchase level.
    std::vector<std::string> labels;
    for (const auto& row : Equipment()._listElements)
        labels.push_back(row->_label->GetText() + " " + row->_price->GetText());
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Fruit stand 2 $80.00", "Pantry shelf 1 $35.00", "Pantry shelf 2 $120.00"}));
    ShopListElement& pantry = *Equipment().GetElementByType(ShelfType::Staple);
    ASSERT_EQ(pantry.UpgradeLevel(), 0);
    ASSERT_TRUE(CanBuy(pantry));
    TapBuy(pantry);

    auto* points = SystemsScope::Get<ProductPoints>();
    EXPECT_EQ(points->GetUnlockedShelvesAmount(ShelfType::Staple), 1);
    EXPECT_FLOAT_EQ(Saved().Coins, 65);
    EXPECT_EQ(heard.shelves, std::vector<ShelfType>{ShelfType::Staple});
    ASSERT_EQ(heard.coinsOnDiskWhenPaid.size(), 1u);
    EXPECT_NE(heard.coinsOnDiskWhenPaid[0], 65);
    const nlohmann::json disk = Disk();
    EXPECT_FLOAT_EQ(disk["Coins"].get<float>(), 65);
    EXPECT_EQ(disk["ProductPointsStates"].size(), 2u);
    // The page is rebuilt: the next pantry shelf is left, and costs more than the coins left.
    ShopListElement& next = *Equipment().GetElementByType(ShelfType::Staple);
    EXPECT_EQ(next.UpgradeLevel(), 1);
    EXPECT_FALSE(Shown(next.GetBuyButton())); // the second pantry shelf comes at a later level
}

TEST_F(Shop, TheStoreRowGrantsCoinsForAWatchedAdvertisementEvenAfterThePageHasClosed) {
    StartLevel(2, 10);
    TapOn(*Screen<WalletUI>()._addButton);
    ASSERT_TRUE(Shown(&Store()));
    // Only rewarded offers are listed; while no advertisement is ready they cannot be bought.
    ASSERT_EQ(Store()._listElements.size(), 2u);
    ShopListElement& pocket = *Store()._listElements[0];
    EXPECT_EQ(pocket._label->GetText(), "Pocket money");
    const int level = GameService::Instance->Level();
    const int amount = 25 + 5 * level;
    EXPECT_EQ(pocket._countLabel->GetText(), "$" + std::to_string(amount));
    EXPECT_FALSE(CanBuy(pocket));
    ads.ready = true;
    EXPECT_TRUE(RunUntil([&] { return CanBuy(pocket); }, 1.05f));

    TapBuy(pocket);
    EXPECT_EQ(ads.shown, std::vector<std::string>{"ad_rewarded_money"});
    EXPECT_FALSE(pocket.GetBuyButton()->IsInteractable());
    ads.Finish(false);
    EXPECT_TRUE(pocket.Interactable());
    EXPECT_FLOAT_EQ(Saved().Coins, 10);

    TapBuy(pocket);
    ads.Finish(true);
    EXPECT_FLOAT_EQ(Saved().Coins, 10 + static_cast<float>(amount));
    EXPECT_FLOAT_EQ(DiskCoins(), 10 + static_cast<float>(amount));

    // A reward that arrives after the shop has closed is still paid.
    TapBuy(*Store()._listElements[0]);
    ShopScreen().Close();
    Step();
    ads.Finish(true);
    EXPECT_FLOAT_EQ(Saved().Coins, 10 + 2 * static_cast<float>(amount));
    EXPECT_TRUE(heard.products.empty());
}

TEST_F(Shop, ThePlusButtonOpensTheStoreOnceAndTheLockedBackgroundKeepsEveryCloseButtonShut) {
    StartLevel(2, 10);
    auto* wallet = WalletService::Instance;
    wallet->ShowUIWallet();
    wallet->ShowUIWallet();
    TapOn(*Screen<WalletUI>()._addButton);
    EXPECT_TRUE(Shown(&Store()));
    EXPECT_EQ(heard.pagesOpened, 2); // the groceries page, then the store

    ShopScreen().BgButton()->SetInteractable(false);
    Step();
    TapOn(*ShopScreen()._closeButtons[0]);
    TapVeil();
    EXPECT_TRUE(ShopScreen().ActiveSelf());
    ShopScreen().BgButton()->SetInteractable(true);
    Step();
    TapVeil();
    EXPECT_FALSE(ShopScreen().ActiveSelf());
    OpenShop();
    TapOn(*ShopScreen()._closeButtons[0]);
    EXPECT_FALSE(ShopScreen().ActiveSelf());
}

TEST_F(Shop, NewBadgesClearWhenTheirItemIsBoughtAndTheLevelUpListsWhenTheirPageIsSeen) {
    Drovi::Managers::NotificationManager::Initialize();
    using Drovi::Managers::NotificationManager;
    StartLevel(2, 100);
    // The level-2 products are unlocked and not yet shown: their rows carry the badge.
    OpenShop();
    ShopListElement& broccoli = *Groceries().GetElementByType(ProductType::Broccoli);
    ShopListElement& apple = *Groceries().GetElementByType(ProductType::Apple);
    EXPECT_TRUE(Shown(broccoli._newLabel.Get()));
    EXPECT_FALSE(Shown(apple._newLabel.Get()));
    // Even a purchase that fails marks the product as shown.
    Saved().Coins = 0;
    TapBuy(broccoli);
    EXPECT_TRUE(broccoli.IsHidingNew());
    StepSeconds(1);
    EXPECT_FALSE(Shown(broccoli._newLabel.Get()));
    EXPECT_TRUE(heard.products.empty());
    ShopScreen().Close();

    // A level-up lists what it unlocked until the page of those items closes.
    GameEvents::OnLevelUp.Invoke(2);
    EXPECT_TRUE(NotificationManager::HasNewProduct(ProductType::Broccoli));
    EXPECT_TRUE(NotificationManager::HasNewProduct(ProductType::Banana));
    EXPECT_FALSE(NotificationManager::HasNewProduct(ProductType::Apple));
    OpenShop();
    EXPECT_TRUE(NotificationManager::HasAnyNewProduct());
    TapOn(*ShopScreen().EquipmentButton());
    EXPECT_FALSE(NotificationManager::HasAnyNewShopItem());
}

} // namespace
