/*
 * Plays the real game from a new save and checks the analytics lines it sends, in order, with
 * their numbers and their JSON context. The fixture starts the game over in-memory files and a
 * recording publisher, then runs it until the application reports itself loaded. The tests raise
 * game events and change the wallet directly, and Take hands back the lines added since its
 * previous call. A test that cares for its own lines alone calls Take once beforehand to pass over
 * the start of the day.
 */
#include "content/scenes/game_start.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "game/economy/price_model.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/wallet_service.h"
#include "game/publisher/ad_manager.h"
#include "game/publisher/analytics_manager.h"
#include "game/publisher/recording_publisher.h"
#include "game/screens/game_ui.h"
#include "game/screens/settings_ui.h"
#include "game/screens/ui_controller.h"
#include "game/tutorials/tutorial_base.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <nlohmann/json.hpp>

using Drovi::Managers::AnalyticsManager;
using testing_support::RecordingPublisher;

namespace {

// A tutorial in name alone: the tests pass it as the subject of tutorial events and do not run it.
// Its name becomes the second field of the TutorialStep lines.
class FirstProduct final : public TutorialBase {
public:
    engine::Routine StartTutorial() override { co_return; }
    void TutorialFinished() override {}
    [[nodiscard]] std::string GetTutorialName() const override { return "FirstProduct"; }
};

/// The real game on a new save, played into its first day, with a recording publisher.
class PlayedDay : public testing_support::Rig {
protected:
    PlayedDay() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        publisher = std::make_shared<RecordingPublisher>();
        app.SetDevice<platform::Publisher>(publisher);
        content::StartGame(app);
        // The result is kept in a field and asserted by the tests, because a gtest ASSERT cannot
        // be used in a constructor.
        started = RunUntil([&] { return !publisher->Lines("ApplicationLoaded").empty(); }, 6);
    }

    /// Every analytics line since the last call, in order.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The mark is an index into calls, so a test that uses Take must not clear that list:
        // lines added afterwards would be skipped until it grew past the old mark.
        for (std::size_t i = taken; i < publisher->calls.size(); ++i)
            out.push_back(publisher->calls[i].line);
        taken = publisher->calls.size();
        return out;
    }
    // Needs the latest call to be one that carries a context. A banner or tutorial line leaves
    // that text empty, and parsing an empty text throws.
    [[nodiscard]] nlohmann::ordered_json LastContext() const {
        return nlohmann::ordered_json::parse(publisher->calls.back().context);
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    std::shared_ptr<RecordingPublisher> publisher;
    bool started = false;
    std::size_t taken = 0;
};

} // namespace

TEST_F(PlayedDay, ReportsTheDayInOrderWithItsParametersAndContext) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Take(), (std::vector<std::string>{"LevelStarted||1|0||0", "ShowBanner", "ApplicationLoaded"}));

    // The context of the level's start: the market level, the three fruit units (the first one
    // standing in the shop), the open sign, the standing unit's shelves and the one product
    // unlocked at level 1.
    const auto start = nlohmann::ordered_json::parse(publisher->calls.front().context);
    // The ordered JSON type keeps keys as they were written, so their order can be compared; the
    // plain type would sort them.
    std::vector<std::string> keys;
    for (const auto& [key, value] : start.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"marketLevel", "marketLevelProgress", "equipment", "visitors", "buyers",
                                        "isOpened", "shelf_places", "shelf_full", "product_opened", "product_inshop"}));
    EXPECT_EQ(start["marketLevel"], 1);
    EXPECT_EQ(start["marketLevelProgress"], 0.0);
    EXPECT_EQ(start["equipment"].dump(), R"([{"type":"Fruits","isEquiped":true},{"type":"Fruits","isEquiped":false},)"
                                         R"({"type":"Fruits","isEquiped":false}])");
    EXPECT_EQ(start["visitors"], 0);
    EXPECT_EQ(start["buyers"], 0);
    EXPECT_EQ(start["isOpened"], false);
    EXPECT_EQ(start["shelf_places"], 3);
    EXPECT_EQ(start["shelf_full"], 0);
    EXPECT_EQ(start["product_opened"], 1);
    EXPECT_EQ(start["product_inshop"], 0);

    IWalletService& wallet = *WalletService::Instance;
    // The opening balance is not assumed: the expected lines are built from it by adding the
    // changes made so far.
    const float before = wallet.WalletCoins();
    GameEvents::OnShopIAPPage.Invoke(true);
    GameEvents::OnShopIAPPage.Invoke(false);
    wallet.AddWalletCoins(20.5f, CurrencySource::Initial);
    ASSERT_TRUE(wallet.TryBuy(10, CurrencySource::ProductBuy));
    GameEvents::OnProductBought.Invoke(ProductType::Apple);
    GameEvents::OnMarketOpened.Invoke();
    EXPECT_EQ(LastContext()["isOpened"], true);
    // The first number sent tells whether the product carries a raise status, the second whether
    // the new price is above the old. From 1.0 to 1.2 without a status gives 0 and 1; from 1.2 to
    // 0.9 with PriceUp gives 1 and 0.
    PriceModel raised(0.5f, 2, 1);
    raised.RaiseStatus = RaiseStatus::PriceUp;
    PriceModel steady(0.5f, 2, 1);
    GameEvents::OnPriceUIOpened.Invoke(ProductType::Apple, raised);
    GameEvents::OnPriceUIOpened.Invoke(ProductType::Apple, steady);
    GameEvents::OnPriceUIChanged.Invoke(ProductType::Apple, steady, 1.0f, 1.2f);
    GameEvents::OnPriceUIChanged.Invoke(ProductType::Apple, raised, 1.2f, 0.9f);
    GameEvents::OnFirstBeltItemClicked.Invoke();
    GameEvents::OnAllProductsCheckedOut.Invoke();
    // Lets the delayed interstitial out before the next sale; without it the ShowInterstitial line
    // would land further down the list.
    StepSeconds(0.2f);
    wallet.AddWalletCoins(12.75f, CurrencySource::ProductSell);
    GameEvents::OnCustomerCheckedOut.Invoke(CustomerPayType::Card, 12.75f);
    FirstProduct tutorial;
    GameEvents::OnTutorialStarted.Invoke(tutorial);
    // The step and its part make a three-digit prefix: 4 and 0 become 040, 12 and 3 become 123.
    GameEvents::OnTutorialStepCompleted.Invoke(tutorial, 4, 0, "PriceSliderChanged");
    GameEvents::OnTutorialStepCompleted.Invoke(tutorial, 12, 3, "Twelve");
    GameEvents::OnTutorialFinished.Invoke(tutorial);
    GameEvents::OnNewShelfBought.Invoke(ShelfType::Fruits);
    GameEvents::OnLevelUp.Invoke(2);
    EXPECT_EQ(LastContext()["marketLevel"], 2);
    GameEvents::OnMarketClosed.Invoke();
    GameEvents::OnDayEnded.Invoke();
    GameService::Instance->Victory();

    // Amounts and balances before the change are sent as whole coins, the fraction cut off.
    const auto coins = [&](float change) { return std::to_string(static_cast<int>(before + change)); };
    // Revenue stays 0 despite the sale, because it follows OnCustomerPayed, which this test does
    // not raise. The text is indented by two spaces, as in the line that is sent.
    const std::string dayEnd = nlohmann::ordered_json{{"clients", 0}, {"happy_clients", 0.0}, {"revenue", 0}}.dump(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "RewardedOffer|ad_rewarded_money|",
                          "SoftCurrencyIncome|20|" + coins(0) + "|Initial",
                          "SoftCurrencySpending|10|" + coins(20.5f) + "|ProductBuy",
                          "CustomEvent|ProductBought|0|1|Apple",
                          "CustomEvent|MarketOpened|0|0|",
                          "CustomEvent|PriceUIOpened|1|0|Apple",
                          "CustomEvent|PriceUIOpened|0|0|Apple",
                          "CustomEvent|PriceUIChanged|0|1|Apple",
                          "CustomEvent|PriceUIChanged|1|0|Apple",
                          "CustomEvent|FirstBeltItemClicked|1|0|",
                          "InterstitialOffer|ad_interstitial_client|",
                          "ShowInterstitial|ad_interstitial_client|0",
                          "SoftCurrencyIncome|12|" + coins(10.5f) + "|ProductSell",
                          "CustomEvent|CustomerServed|0|12|Card",
                          "TutorialStep|FirstProduct|040_PriceSliderChanged",
                          "TutorialStep|FirstProduct|123_Twelve",
                          "TutorialCompleted",
                          "CustomEvent|ShelfBought|1|0|Fruits",
                          "CustomEvent|LevelUp|2|0|",
                          "CustomEvent|MarketClosed|0|0|",
                          "TaggedCustomEvent|DayEnded||2|33|10|" + dayEnd,
                          "HideBanner",
                          "LevelCompleted||2|33||0",
                      }));
    // 20.5 plus 12.75 makes 33.25. The running total keeps its fraction, which is cut when a line
    // is sent, hence the 33 above.
    EXPECT_FLOAT_EQ(AnalyticsManager::LevelProfit(), 33.25f);
    EXPECT_FLOAT_EQ(AnalyticsManager::LevelSpending(), 10);
}

TEST_F(PlayedDay, TheSettingsWithdrawConsentAndTheSkipButtonPlaysTheSkipOffer) {
    ASSERT_TRUE(started);
    Take();
    SettingsUI& settings = UIController::Instance->Get<SettingsUI>();
    settings.Open();
    StepSeconds(0.5f);
    settings.WithdrawConcentButton->Press();
    EXPECT_EQ(Take(), std::vector<std::string>{"WithdrawConsent"});

    GameUI& hud = UIController::Instance->Get<GameUI>();
    hud.SkipButton->Owner().SetActive(true);
    hud.SkipButton->Press();
    StepSeconds(0.2f);
    EXPECT_EQ(Take(), std::vector<std::string>{"ShowRewarded|ad_rewarded_skip"});
    // The reward ends the day as a victory: the banner goes and the level is reported complete.
    publisher->openRewarded(true);
    // No step is taken after the reward, so the victory and its report have to follow within the
    // callback. The level is still 1 and the profit 0.
    EXPECT_EQ(Take(), (std::vector<std::string>{"HideBanner", "LevelCompleted||1|0||0"}));
}

TEST_F(PlayedDay, CoinsAreSentAsTheWholeCoinsOfTheCentsHeld) {
    ASSERT_TRUE(started);
    IWalletService& wallet = *WalletService::Instance;
    // The wallet has changed when it reports; the balance before is worked back from it, and a
    // float that lands a hair under a whole coin still counts that coin.
    const struct {
        float start, change;
        bool add;
        std::string line;
    } cases[] = {
        {87.25f, 12.75f, true, "SoftCurrencyIncome|12|87|ProductSell"},
        {80, 1.02f, true, "SoftCurrencyIncome|1|80|ProductSell"},
        {50, 0.1f, true, "SoftCurrencyIncome|0|50|ProductSell"},
        {10, 2.2f, true, "SoftCurrencyIncome|2|10|ProductSell"},
        {81.02f, 1.02f, false, "SoftCurrencySpending|1|81|ProductBuy"},
        {3, 3, false, "SoftCurrencySpending|3|3|ProductBuy"},
    };
    // In the first case the wallet holds 100 when it reports; taking away 12.75 gives 87.25, sent
    // as 87, and the amount itself goes out as 12. A gain of 0.1 is still sent, as 0.
    for (const auto& c : cases) {
        // Spending the whole balance first makes the starting amount exact, and the Take after it
        // drops the lines of this preparation.
        ASSERT_TRUE(wallet.TryBuy(wallet.WalletCoins(), CurrencySource::None));
        wallet.AddWalletCoins(c.start, CurrencySource::None);
        Take();
        if (c.add) {
            wallet.AddWalletCoins(c.change, CurrencySource::ProductSell);
        } else {
            ASSERT_TRUE(wallet.TryBuy(c.change, CurrencySource::ProductBuy));
        }
        EXPECT_EQ(Take(), std::vector<std::string>{c.line}) << c.start << (c.add ? " + " : " - ") << c.change;
    }
}

TEST_F(PlayedDay, AmountsBeyondAWholeNumberAreSentAsTheLargestOne) {
    ASSERT_TRUE(started);
    // Takings and coins far beyond what an integer holds, as a damaged save can bring them.
    GameEvents::OnCustomerPayed.Invoke(1e12f);
    // 3e9 is above 2147483647, the largest signed 32-bit integer. The amount has to be capped
    // before it is converted, since converting a float that is out of range is undefined.
    WalletService::Instance->AddWalletCoins(3e9f, CurrencySource::ProductSell);
    const std::vector<std::string> income = Take();
    ASSERT_FALSE(income.empty());
    EXPECT_EQ(income.back().rfind("SoftCurrencyIncome|2147483647|", 0), 0u) << income.back();
    GameEvents::OnDayEnded.Invoke();
    const std::vector<std::string> lines = publisher->Lines("TaggedCustomEvent|DayEnded|");
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> fields;
    // Cuts off the first six fields at their bars: call, name, tag, level, profit and spending.
    // The JSON text after them is left whole and read separately from its opening brace.
    for (std::size_t from = 0, bar = 0; fields.size() < 6; from = bar + 1) {
        bar = lines[0].find('|', from);
        fields.push_back(lines[0].substr(from, bar - from));
    }
    EXPECT_EQ(fields[4], "2147483647") << "the day's profit";
    const auto dayEnd = nlohmann::ordered_json::parse(lines[0].substr(lines[0].find('{')));
    EXPECT_EQ(dayEnd["revenue"], 2147483647);
}
