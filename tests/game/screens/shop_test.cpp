#include "game/feedback/audio_service.h"
#include "game/framework/configs/audio_config.h"
#include "game/screens/update_ui.h"
#include "shop_rig.h"

using Drovi::Storages::Storages;
using shop_testing::Shop;
using SystemLocator::SystemsScope;

namespace {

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

    std::vector<float> added;
    GameEvents::OnWalletCoinsAdded.SubscribeFull(&added, 1,
                                                 [&](float count, CurrencySource) { added.push_back(count); });
    TapBuy(pocket);
    EXPECT_EQ(ads.shown, std::vector<std::string>{"ad_rewarded_money"});
    EXPECT_FALSE(pocket.GetBuyButton()->IsInteractable());
    // An advertisement that never answers locks its row only until the next availability check.
    EXPECT_TRUE(RunUntil([&] { return CanBuy(pocket); }, 1.05f));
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
    // Both rewards fly from their row and are announced, the late one too.
    EXPECT_EQ(added, (std::vector<float>{static_cast<float>(amount), static_cast<float>(amount)}));
    GameEvents::OnWalletCoinsAdded.UnsubscribeFull(&added, 1);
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

/// Counts how often the sound-effects source is asked for the configured button sound; every
/// other sound (a screen opening, coins) goes by unheard.
class ButtonClicks final : public IAudioService {
public:
    const AudioServiceData* click = nullptr;
    int heard = 0;

    void PlayFX(AudioServiceData& data) override { heard += &data == click ? 1 : 0; }
    void PlayFX(AudioServiceData& data, float /*delay*/) override { PlayFX(data); }
    void InitLevelMusic(const EventData& /*levelEvent*/) override {}
    void PlaySource(int /*id*/, AudioServiceData& /*data*/, bool /*loop*/) override {}
    void PlaySource(std::string_view /*name*/, AudioServiceData& /*data*/, bool /*loop*/) override {}
    void PlaySourceOnce(int /*id*/, AudioServiceData& /*data*/) override {}
    void PlaySourceOnce(std::string_view /*name*/, AudioServiceData& /*data*/) override {}
    void PlaySourceOnce(std::string_view /*name*/, AudioServiceData& /*data*/, float /*delay*/) override {}
    void StopSource(std::string_view /*name*/) override {}
    void StopSource(int /*id*/) override {}
    void SetFloatParam(std::string_view /*name*/, float /*val*/) override {}
    void SetActiveSnapshot(std::string_view /*name*/, float /*time*/) override {}
    [[nodiscard]] bool Mute() const override { return false; }
    void SetMute(bool /*mute*/) override {}
    void Clear() override {}
    [[nodiscard]] int GetSourceId(const engine::AudioSource& /*source*/) const override { return -1; }
    void ReloadAudioObject() override {}
    void UpdateMainMusicState() override {}
    engine::Ref<engine::AudioSource> GetSource(std::string_view /*name*/) override { return {}; }
};

// The screens let their buttons' listeners go when they hide; the click a button makes is its own
// and stays. Each button is tapped after its screen has hidden and shown again at least once.
TEST_F(Shop, EveryButtonStillClicksAfterItsScreenHasLetItsListenersGo) {
    ButtonClicks clicks;
    clicks.click = &Drovi::Configs::Configs::Set(std::make_unique<AudioConfig>()).ButtonSounds;
    AudioService::Instance = &clicks;
    StartLevel(2, 100);
    const auto clicked = [&](const char* what, const std::function<void()>& tap) {
        const int before = clicks.heard;
        tap();
        EXPECT_EQ(clicks.heard - before, 1) << what;
    };

    // The throw and end-day buttons have been shown once (a button's parts wake when first shown).
    GameUI& hud = Screen<GameUI>();
    hud.ThrowBoxButton->Owner().SetActive(true);
    hud.EndDayButton->Owner().SetActive(true);
    Step();
    hud.SetActive(false);
    hud.SetActive(true);
    Step();
    clicked("the HUD's throw button", [&] { TapOn(*hud.ThrowBoxButton); });
    clicked("the HUD's end-day button", [&] { TapOn(*hud.EndDayButton); });
    clicked("the HUD's shop button", [&] { OpenShop(); });
    ASSERT_TRUE(ShopScreen().ActiveSelf());
    TapVeil();
    OpenShop();
    ShopListElement& banana = *Groceries().GetElementByType(ProductType::Banana);
    ASSERT_TRUE(CanBuy(banana));
    clicked("a groceries row's buy button", [&] { TapBuy(banana); });
    TapVeil();

    auto* walletService = WalletService::Instance;
    walletService->ShowUIWallet();
    walletService->HideUIWallet();
    walletService->ShowUIWallet();
    Step();
    clicked("the wallet's plus", [&] { TapOn(*Screen<WalletUI>()._addButton); });
    ASSERT_TRUE(ShopScreen().ActiveSelf());
    TapVeil();

    auto& notice = Screen<UpdateUI>();
    bool went = false;
    notice.ShowUpdatePanel([&went] { went = true; });
    Step();
    clicked("the update notice's button", [&] { TapOn(*notice._nextButton); });
    Step();
    EXPECT_TRUE(went);
    AudioService::Instance = nullptr;
}

} // namespace
