/*
 * Builds a small shop level on the real configuration, with advertisements the test answers and a
 * recorder for what the shop announces. The constructor registers the box templates and subscribes
 * the recorder; StartLevel then writes the save, instantiates the level and wires its systems,
 * after which a test can open the shop and tap its rows. Global pointers and events refer to
 * fixture members, so the destructor detaches them again. Helpers read the balance both in memory
 * and on disk, which lets tests check when a purchase is saved.
 */
#pragma once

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

namespace shop_testing {

using Drovi::Configs::Configs;
using Drovi::Configs::ProductsConfig;
using Drovi::Storages::Storages;
using SystemLocator::SystemsScope;

/// Advertisements on demand: it records what was asked and answers when the test says so.
class RecordingAds final : public IAdsService {
public:
    bool ready = false;
    std::vector<std::string> shown;
    // Holds one answer at a time: a second request replaces the first, whose callback is then not
    // called.
    std::function<void(bool)> pending;

    void ShowInterstitial(const std::string&, std::function<void()>) override {}
    // Nothing closes by itself; the callback waits here until the test calls Finish, which may be
    // after the shop has closed.
    void ShowRewarded(const std::string& place, std::function<void(bool)> onClose) override {
        shown.push_back(place);
        pending = std::move(onClose);
    }
    // The callback is dropped, so setting `ready` later notifies nobody. A screen sees the change
    // when it asks again, which is why the store test waits for the next availability check.
    bool SubscribeOnAdsUpdateStatus(AdsPlaces, engine::Callback<bool>) override { return ready; }
    void UnSubscribeOnAdsUpdateStatus(AdsPlaces, const engine::Callback<bool>&) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    [[nodiscard]] std::string AdsPlace(AdsPlaces) const override { return {}; }
    [[nodiscard]] bool GetAdsReachability(const std::string& place) const override {
        // Only this one place can be reached, so an offer tied to another place stays unavailable
        // even when `ready` is true.
        return ready && place == "ad_rewarded_money";
    }
    /// The advertisement closes, with or without the reward.
    void Finish(bool rewarded) {
        // The slot is emptied before the call, so a callback that requests another advertisement
        // can store its own answer, and a second Finish does nothing.
        auto done = std::exchange(pending, nullptr);
        if (done) done(rewarded);
    }
};

/// The economy pays through the wallet service, as the level's wiring hands it over.
class ServiceWallet final : public IWallet {
public:
    // The service is looked up on each call instead of being stored, so it has to exist by the
    // time the economy pays, not when this object is made.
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
    // Must be set before the first payment, because calling an empty std::function throws. The
    // fixture's constructor sets it.
    std::function<float()> diskCoins;

    void Product(ProductType p) { products.push_back(p); }
    void Shelf(ShelfType s) { shelves.push_back(s); }
    void GroceriesClosed() { ++groceriesClosed; }
    void ShelvesClosed() { ++shelvesClosed; }
    void PageOpened() { ++pagesOpened; }
    // Reads the file while the payment is still being announced. For a shelf of 35 bought from 100
    // coins, an entry of 65 would mean that the payment reached the disk before the shelf did.
    void Paid(float, CurrencySource) { coinsOnDiskWhenPaid.push_back(diskCoins()); }
};

/// The screens scene, the game service and a small level: a systems scope with progression, a
/// box storage with `kPlaces` places and the shop's units (a fruit stand in use, one more and two
/// pantry shelves not yet), the real configuration, and advertisements the test answers.
class Shop : public testing_support::Screens {
protected:
    // The tests count on two places: one bought box and one spawned box fill the storage, and then
    // no row can be bought.
    static constexpr int kPlaces = 2;

    Shop() {
        IAdsService::Instance = &ads;
        // Each catalogue product gets its own box template, registered under the name its
        // configuration gives and holding as many items as its capacity.
        for (const auto& p : Configs::Get<ProductsConfig>()->Products)
            Resources::AddTemplate("Boxes", BoxTemplate(p.Type, p.BoxTemplate, p.ProductsCapacity()), "BoxContainer");
        engine::SceneObject::Create("GameService").Add<GameService>();
        // Each subscription needs its matching Unsubscribe in the destructor with the same object
        // and method, since `heard` is destroyed with the fixture while the events are global.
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
        // Drops the templates registered by the constructor, so the next test registers its own
        // set afresh.
        Resources::Clear();
    }

    static engine::Template<BoxContainer> BoxTemplate(ProductType type, const std::string& name, int capacity) {
        // The type and capacity are captured by value because this function runs when a box is
        // instantiated, long after the parameters are gone.
        return {name, [type, capacity](engine::SceneObject& o) {
                    o.Add<engine::BoxCollider>().SetSize({0.44f, 0.22f, 0.32f});
                    // A kinematic body is not moved by gravity, so a box stays where it is placed.
                    o.Add<engine::Rigidbody>().SetKinematic(true);
                    auto& zone = engine::SceneObject::Create("zone", &o.GetTransform());
                    zone.Add<engine::BoxCollider>().SetTrigger(true);
                    std::vector<engine::Ref<ContainerProduct>> items;
                    for (int i = 0; i < capacity; ++i)
                        items.emplace_back(
                            &engine::SceneObject::Create("item", &o.GetTransform()).Add<ContainerProduct>());
                    // The items must exist before Setup, which takes over the list. A banana box,
                    // with a capacity of twelve, gets twelve item children.
                    o.Add<BoxContainer>().Setup(type, &zone, std::move(items));
                }};
    }

    static ItemStorage& Unit(engine::SceneObject& parent, ShelfType type, float x) {
        auto& root = engine::SceneObject::Create("unit", &parent.GetTransform());
        root.GetTransform().SetPosition({x, 0, 6});
        auto& point = engine::SceneObject::Create("stand", &root.GetTransform()).Add<MovePoint>();
        auto& unit = root.Add<ItemStorage>();
        unit.Setup(type, nullptr, &point, {});
        // Every unit starts inactive, the fruit stand that is in use from the start included, so
        // this function does not decide which units are in use.
        root.SetActive(false);
        return unit;
    }

    /// Loads the level with the saved level, coins and units, and starts it as the game does.
    void StartLevel(int level, float coins) {
        // The save is written before the level is instantiated, so systems that read it as they
        // start find this level and these coins.
        Saved().PlayerLevel = level;
        Saved().Coins = coins;
        engine::Template<SystemsScope> scope("Level", [](engine::SceneObject& root) {
            root.Add<SystemsScope>();
            root.Add<ProgressionSystem>();
            auto& storage = engine::SceneObject::Create("BoxStorage", &root.GetTransform());
            storage.GetTransform().SetPosition({0, 0.5f, 3});
            for (int i = 0; i < kPlaces; ++i) {
                auto& place = engine::SceneObject::Create("place", &storage.GetTransform());
                // The places are 0.6 apart and a box is 0.44 wide, which leaves 0.16 between
                // neighbours.
                place.GetTransform().SetLocalPosition({0.6f * static_cast<float>(i), 0.3f, 0});
                place.Add<ContainerSpawnPlace>();
            }
            storage.Add<engine::BoxCollider>().SetTrigger(true);
            storage.Add<BoxStorage>();
            auto& points = engine::SceneObject::Create("ProductPoints", &root.GetTransform());
            // One fruit stand is in use from the start, so three of these four units are for sale.
            // The equipment test lists exactly those three rows, and changing this set changes its
            // expected labels.
            points.Add<ProductPoints>().SetPoints(
                {&Unit(points, ShelfType::Fruits, 0), &Unit(points, ShelfType::Fruits, 2),
                 &Unit(points, ShelfType::Staple, 4), &Unit(points, ShelfType::Staple, 6)});
        });
        auto root = scope.Instantiate();
        auto* save = SystemsScope::Get<Core::Systems::SaveSystem::SaveSystem>();
        // The systems are looked up through the scope, so this has to follow Instantiate.
        SystemsScope::Get<ProductPoints>()->Construct(save, SystemsScope::Get<IBoxStorage>());
        // The wallet is handed over before the first frames run. The economy gets a pointer to a
        // fixture member, not to a local of this method.
        SystemsScope::Get<EconomicsSystem>()->SetWallet(&serviceWallet);
        Step(4); // the game service's first frames wire the screens and initialise the level
    }

    // The morning's cost change can move this figure, so tests ask for it after StartLevel instead
    // of writing a fixed price.
    static float BoxCost(ProductType product) { return SystemsScope::Get<EconomicsSystem>()->GetBoxCost(product); }
    // Gives the live data in memory; assigning to it does not write the file, which Disk reads.
    GameStorage::GameStorageData& Saved() { return Storages::Get<GameStorage>().Data; }
    /// The record on disk, or an empty object when none was written.
    nlohmann::json Disk() const {
        const auto text = files->ReadText("GameStorage.json");
        // An empty object is returned instead of a null JSON because `value`, used by DiskCoins,
        // throws on null.
        return text ? nlohmann::json::parse(*text) : nlohmann::json::object();
    }
    // Zero can mean either that no record was written or that the saved balance is zero.
    float DiskCoins() const { return Disk().value("Coins", 0.0f); }

    ShopUI& ShopScreen() { return Screen<ShopUI>(); }
    BuyProductsUI& Groceries() { return *ShopScreen().GroceriesUI(); }
    BuyShevesUI& Equipment() { return *ShopScreen().ShelvesUI(); }
    BuyShopUI& Store() { return *ShopScreen().BuyShopUI(); }
    // Goes through the HUD's button, so the HUD must be showing; ShopScreen().Open() opens the
    // shop without it.
    void OpenShop() { TapOn(*Screen<GameUI>().ProductsButton); }
    // Taps without asking whether the row can be bought, which lets tests prove that a blocked row
    // buys nothing.
    void TapBuy(ShopListElement& row) { TapOn(*row.GetBuyButton()); }
    // Parents count too: a page that is itself active is not shown while the shop around it is
    // hidden. A null component counts as not shown.
    static bool Shown(const engine::Component* c) { return c && c->Owner().ActiveInHierarchy(); }
    static bool CanBuy(ShopListElement& row) {
        // Both parts are needed: a level-locked row hides its button, while a row that costs too
        // much shows it but does not let it be used. Shown also rules out null before the button
        // is used.
        return Shown(row.GetBuyButton()) && row.GetBuyButton()->IsInteractable();
    }

    /// A tap on the veil, below the window.
    void TapVeil() { Tap({540, 40}); }

    // These three must stay members, because they are referred to from outside: the advertisements
    // by IAdsService::Instance, the wallet by the economy and the recorder by the game events.
    RecordingAds ads;
    ServiceWallet serviceWallet;
    Announcements heard;
};

} // namespace shop_testing
