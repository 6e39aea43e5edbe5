#include "content/play/play_rig.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/customers/customer.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/day/working_day_system.h"
#include "game/economy/economics_system.h"
#include "game/economy/price_model.h"
#include "game/floor/box_container.h"
#include "game/floor/box_storage.h"
#include "game/floor/container_product.h"
#include "game/floor/item_storage.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/publisher/recording_publisher.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/buy_shop_ui.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/shop_list_element.h"
#include "game/screens/shop_ui.h"
#include "game/screens/ui_controller.h"
#include "game/screens/victory_ui.h"
#include "game/screens/wallet_ui.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/mini_games_selector.h"
#include "game/till/products_on_belt.h"
#include "game/till/terminal.h"
#include "game/till/terminal_button.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace play_testing;
using Drovi::Storages::Storages;
using SystemLocator::SystemsScope;
using Json = nlohmann::ordered_json;

namespace {

/// A working day played by the bot on the real level, by touch: a returning player buys and
/// stocks apples, prices them, opens the store and serves every shopper at the till until the
/// day is over.
class DayPlay : public PlayRig {
protected:
    static IUIController& Ui() { return *UIController::Instance; }
    static GameStorage::GameStorageData& Saved() { return Storages::Get<GameStorage>().Data; }
    static bool Shown(const engine::Component* c) { return c && c->Owner().ActiveInHierarchy(); }
    static bool Usable(const engine::Button* button) { return Shown(button) && button->IsInteractable(); }
    static BoxStorage& Storage() { return *dynamic_cast<BoxStorage*>(SystemsScope::Get<IBoxStorage>()); }
    static bool Carrying() { return Player::Instance && Player::Instance->HasContainer(); }
    static CashDeskSystem& Desk() { return *SystemsScope::Get<CashDeskSystem>(); }
    static WorkingDaySystem& Day() { return *SystemsScope::Get<WorkingDaySystem>(); }

    /// A player back in the afternoon of a day whose store is still closed: every tutorial done,
    /// one shopper short of level 2, the first fruit stand empty and the clock at three, three
    /// hours before closing.
    void ReturningPlayer() {
        engine::Preferences prefs(files);
        prefs.SetInt(Storages::DATA_VERSION_KEY, Storages::DATA_VERSION);
        prefs.Save();
        files->files["GameStorage.json"] =
            R"({"IsInitialLaunch":false,"Level":1,"Coins":60,"CurrentExp":2,"LevelClockTime":54000,)"
            R"("ProductPointsStates":[{"ShelfType":1,"ShelfStates":[{"ProductType":0,"Amount":0},)"
            R"({"ProductType":0,"Amount":0},{"ProductType":0,"Amount":0}]}],"CompletedTutorialsIndexes":[0,1,2,3,4]})";
    }
    /// The game started as the program starts it, with the given publisher.
    void StartWith(std::shared_ptr<platform::Publisher> publisher) {
        game.setUp = [publisher](engine::Application& app) { app.SetDevice<platform::Publisher>(publisher); };
        StartInTheShop();
    }

    void CloseShop() {
        bot().Tap({540, 40}); // the veil below the window
        StepSeconds(0.3f);
    }
    void OpenShop() {
        ASSERT_TRUE(bot().TapUi(*Ui().Get<GameUI>().ProductsButton));
        StepSeconds(0.3f);
    }
    /// The wallet's "+" opens the store page; its first row offers coins for an advertisement.
    void TapTheCoinOffer() {
        ASSERT_TRUE(bot().TapUi(*Ui().Get<WalletUI>()._addButton));
        ShopListElement& offer = *Ui().Get<ShopUI>().BuyShopUI()->_listElements.at(0);
        ASSERT_TRUE(RunUntil([&] { return Usable(offer.GetBuyButton()); }, 2));
        ASSERT_TRUE(bot().TapUi(*offer.GetBuyButton()));
    }
    void BuyBox(ProductType product) {
        OpenShop();
        ShopListElement* row = Ui().Get<ShopUI>().GroceriesUI()->GetElementByType(product);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(Usable(row->GetBuyButton()));
        ASSERT_TRUE(bot().TapUi(*row->GetBuyButton()));
        CloseShop();
    }
    /// Carries the newest box to the first stand and holds a finger on its middle shelf until
    /// the box is empty; a full shelf opens the price screen.
    void StockTheFirstStand() {
        BoxContainer& box = *Storage().GetContainers().back();
        const engine::Vec3 at = box.GetTransform().Position();
        ASSERT_TRUE(bot().WalkTo(at, 1.3f));
        ASSERT_TRUE(bot().LookAt(at));
        StepSeconds(0.2f);
        ASSERT_TRUE(bot().TapAt(at + engine::Vec3(0, 0.15f, 0)));
        ASSERT_TRUE(RunUntil([] { return Carrying() && !Player::Instance->IsContainerInFlight(); }, 2));
        auto& unit = Find<ItemStorage>("Shop/Units/unit.fruits.0");
        ASSERT_TRUE(bot().WalkTo(unit.GetMovePoint()->GetTransform().Position(), 0.3f));
        ASSERT_TRUE(bot().Face(unit.GetTransform().Position(), 3));
        StepSeconds(0.3f);
        ASSERT_TRUE(bot().HoldAt(unit.Shelves().at(1)->GetTransform().Position() + engine::Vec3(0, 0.15f, 0), 60 * 8));
        ASSERT_TRUE(RunUntil([] { return Shown(&Ui().Get<ItemPriceChangeUI>()); }, 2));
        StepSeconds(0.5f);
    }
    /// A cent up on the price screen, then apply.
    void RaiseThePrice() {
        auto& price = Ui().Get<ItemPriceChangeUI>();
        ASSERT_TRUE(bot().TapUi(*price._add));
        ASSERT_TRUE(bot().TapUi(*price.ApplyButton()));
        StepSeconds(0.5f);
        ASSERT_FALSE(Shown(&price));
    }
    /// Steps into the sign's zone and taps the sign.
    void TapTheSign() {
        auto& sign = Find<SignBoard>("Shop/Sign board");
        ASSERT_TRUE(bot().WalkTo(sign.GetTransform().TransformPoint({0, -1.0f, -1.8f}), 0.3f));
        ASSERT_TRUE(bot().LookAt(sign.GetTransform().Position()));
        StepSeconds(0.3f);
        ASSERT_TRUE(bot().TapAt(sign.GetTransform().Position()));
        StepSeconds(0.3f);
    }

    /// Walks into the till's zone and taps the counter, which puts the player at the till.
    void StepUpToTheTill() {
        CashDeskInteractionTrigger& zone = *Desk()._interactionTrigger;
        if (zone.IsPlayerPlaced()) return;
        const engine::Transform& t = zone.GetTransform();
        ASSERT_TRUE(bot().WalkTo(t.TransformPoint({0.2f, 0, -1.35f}), 0.3f));
        const engine::Vec3 counter = t.TransformPoint({0, 0.46f, -0.235f});
        ASSERT_TRUE(bot().LookAt(counter));
        StepSeconds(0.3f);
        ASSERT_TRUE(bot().TapAt(counter));
        ASSERT_TRUE(RunUntil([&] { return zone.IsPlayerPlaced(); }, 2));
    }
    /// Taps a till object where the camera shows it.
    void TapTill(const engine::Component& c) {
        // Its middle, else any part of it that the view shows.
        std::vector<engine::Vec3> spots{c.GetTransform().Position()};
        if (const auto box = c.Owner().GetInChildren<engine::BoxCollider>()) {
            const engine::Aabb b = box->WorldBounds();
            for (float x : {0.5f, 0.8f, 0.2f})
                for (float y : {0.9f, 0.5f, 0.2f})
                    spots.push_back(glm::mix(b.min, b.max, engine::Vec3(x, y, 0.5f)));
        }
        const auto seen =
            std::find_if(spots.begin(), spots.end(), [&](engine::Vec3 p) { return bot().OnScreen(p).has_value(); });
        ASSERT_TRUE(seen != spots.end() && bot().TapAt(*seen)) << c.Owner().Name();
        StepSeconds(0.1f);
    }
    /// Taps the products of the shopper at the front of the queue off the belt.
    void CheckOutTheBelt() {
        StepUpToTheTill();
        ProductsOnBelt& belt = *Desk().Belt();
        ASSERT_TRUE(RunUntil([&] { return !belt.IsEmpty(); }, 20));
        StepSeconds(1); // all of them are on the belt
        for (int i = 0; i < 20 && !belt.IsEmpty(); ++i) {
            TapTill(belt);
            StepSeconds(0.3f);
        }
        ASSERT_TRUE(belt.IsEmpty());
    }
    /// What the shopper pays, and how.
    struct Payment {
        float total = 0;
        CustomerPayType type = CustomerPayType::Cash;
    };
    /// Takes the payment the front shopper holds out and settles it: counts out the change the
    /// register shows, or types the amount the terminal asks for.
    Payment TakePayment() {
        Payment paid;
        Customer* front = Desk().CheckoutController()->FirstQueCustomer();
        EXPECT_NE(front, nullptr);
        if (!front) return paid;
        CustomerPaymentInHand& hand = *front->CustomerPaymentInHand();
        EXPECT_TRUE(RunUntil([&] { return Shown(&hand); }, 5));
        StepSeconds(0.5f);
        TapTill(hand);
        StepSeconds(0.5f);
        CashRegister& reg = *Desk().MiniGamesSelector()->Register();
        Terminal& terminal = *Desk().MiniGamesSelector()->GetTerminal();
        if (reg.AcceptsCash()) {
            paid.total = Amount(reg.cashTotalText->GetText());
            auto keys = reg.Owner().GetAllInChildren<CashButton>();
            std::sort(keys.begin(), keys.end(),
                      [](const auto& a, const auto& b) { return a->Nomianal() > b->Nomianal(); });
            int cents = static_cast<int>(std::lround(Amount(reg.cashChangeText->GetText()) * 100));
            for (const auto& key : keys) {
                const int value = static_cast<int>(std::lround(key->Nomianal() * 100));
                if (key->Nomianal() >= CashButton::CONFIRM || value <= 0) continue;
                for (; cents >= value; cents -= value)
                    TapTill(*key);
            }
            for (const auto& key : keys) {
                if (key->Nomianal() == CashButton::CONFIRM) TapTill(*key);
            }
        } else {
            EXPECT_TRUE(terminal.AcceptsInput());
            paid.type = CustomerPayType::Card;
            paid.total = Amount(reg.cardTotalText->GetText());
            const auto keys = terminal.Owner().GetAllInChildren<TerminalButton>();
            const auto press = [&](int value) {
                for (const auto& key : keys) {
                    if (key->Value() == value) TapTill(*key);
                }
            };
            for (char c : terminal._neededValue->GetText())
                press(c == ',' ? Terminal::COMMA : c - '0');
            press(Terminal::CONFIRM);
        }
        EXPECT_TRUE(RunUntil([&] { return !Desk().IsPaymentInProgress(); }, 5));
        StepSeconds(1);
        return paid;
    }
    /// "$12.34" as a number.
    static float Amount(const std::string& text) { return std::stof(text.substr(text.find('$') + 1)); }

    /// One turn of the bot's day at the till.
    struct Turn {
        enum Kind { Waited, LevelUpClosed, CheckedOut, Paid } kind = Waited;
        Payment paid;    ///< Paid: what the shopper paid.
        float coins = 0; ///< Paid: the wallet before the payment.
        int level = 0;   ///< Paid: the player's level before the payment.
    };
    /// Serves every shopper who comes to the till and closes the level-up card whenever it shows,
    /// until the day can end; `after` hears each turn. Returns the number of shoppers served.
    int ServeTheDay(const std::function<void(const Turn&)>& after) {
        GameUI& hud = Ui().Get<GameUI>();
        int served = 0;
        // The last payment may bring the level-up card over the end-day button: it is closed too.
        const auto done = [&] { return Shown(hud.EndDayButton.Get()) && !Shown(&Ui().Get<LevelUpUI>()); };
        for (int guard = 0; guard < 3000 && !done() && !HasFatalFailure(); ++guard) {
            Turn turn;
            if (Shown(&Ui().Get<LevelUpUI>())) {
                EXPECT_TRUE(bot().TapUi(*Ui().Get<LevelUpUI>()._okButton));
                StepSeconds(0.5f);
                turn.kind = Turn::LevelUpClosed;
            } else if (!Desk().CheckoutController()->FirstQueCustomer() || Desk().Belt()->IsEmpty()) {
                StepSeconds(0.5f);
            } else {
                CheckOutTheBelt();
                turn.kind = Turn::CheckedOut;
                after(turn);
                turn.kind = Turn::Paid;
                turn.coins = Saved().Coins;
                turn.level = Saved().PlayerLevel;
                turn.paid = TakePayment();
                ++served;
            }
            after(turn);
        }
        EXPECT_TRUE(Shown(hud.EndDayButton.Get())) << "the day can end";
        return served;
    }
};

// ---- Analytics -----------------------------------------------------------------------------

/// The day as the analytics file records it.
class DayAnalytics : public DayPlay {
protected:
    /// The lines appended to the analytics file since the last call, each in brief: the call and
    /// its parameters, without the context.
    std::vector<std::string> NewLines() {
        std::vector<std::string> out;
        const std::string& text = files->files[platform::LocalPublisher::ANALYTICS_FILE];
        for (std::size_t at; (at = text.find('\n', read)) != std::string::npos; read = at + 1) {
            lines.push_back(Json::parse(text.substr(read, at - read)));
            out.push_back(Brief(lines.back()));
        }
        return out;
    }
    /// The context of the last line read.
    [[nodiscard]] const Json& Context() const { return lines.back().at("context"); }
    /// The context of the last line read of that custom event.
    [[nodiscard]] const Json& ContextOf(const std::string& name) const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (it->value("name", "") == name) return it->at("context");
        }
        throw std::logic_error("no " + name);
    }

    static std::string Brief(const Json& line) {
        std::string brief = line.at("call").get<std::string>();
        for (const auto& [key, value] : line.items()) {
            // The day's summary, a JSON text of its own, is read apart.
            if (key == "call" || key == "context" || (key == "extra" && line["call"] == "TaggedCustomEvent")) continue;
            brief += ' ';
            brief += value.is_string() ? value.get<std::string>() : value.dump();
        }
        return brief;
    }
    /// Coins as whole coins, the cents cut off.
    static std::string Whole(float coins) { return std::to_string(std::lround(coins * 100) / 100); }
    /// How many products of the catalogue a market level has unlocked.
    static int ProductsAt(int level) {
        const auto* progression = Drovi::Configs::Configs::Get<ProgressionConfig>();
        const auto& products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>()->Products;
        return static_cast<int>(std::count_if(products.begin(), products.end(), [&](const auto& product) {
            return progression->IsUnlocked(product, level);
        }));
    }

    std::size_t read = 0;
    std::vector<Json> lines;
};

TEST_F(DayAnalytics, ADayPlayedByTouchIsReportedInOrderWithItsParametersAndContext) {
    ReturningPlayer();
    StartWith(std::make_shared<platform::LocalPublisher>(files));
    // The level started reports the day's number; the application's load follows the fade.
    EXPECT_EQ(NewLines(), (std::vector<std::string>{"LevelStarted  1 0  0", "ApplicationLoaded"}));
    // Its context, in the order of its keys: the market level two thirds of the way through its
    // first span of experience, the three fruit stands with the first one standing, its shelves
    // empty, and apples, the one product of level 1.
    Json start = lines.front().at("context");
    const auto& table = Drovi::Configs::Configs::Get<ProgressionConfig>()->LevelUpDatas;
    EXPECT_FLOAT_EQ(start["marketLevelProgress"].get<float>(),
                    (2 - table.at(0).ExpToNextLevel) / (table.at(1).ExpToNextLevel - table.at(0).ExpToNextLevel));
    start["marketLevelProgress"] = 0;
    EXPECT_EQ(start.dump(), Json::parse(R"({"marketLevel":1,"marketLevelProgress":0,"equipment":[)"
                                        R"({"type":"Fruits","isEquiped":true},{"type":"Fruits","isEquiped":false},)"
                                        R"({"type":"Fruits","isEquiped":false}],"visitors":0,"buyers":0,)"
                                        R"("isOpened":false,"shelf_places":3,"shelf_full":0,"product_opened":1,)"
                                        R"("product_inshop":0})")
                                .dump());

    // Coins for an advertisement: the store page is offered, and the reward is income from no
    // sale, with the balance before it.
    float coins = Saved().Coins;
    TapTheCoinOffer();
    ASSERT_TRUE(RunUntil([&] { return Saved().Coins > coins; }, 8));
    StepSeconds(0.5f);
    CloseShop();
    const float reward = Saved().Coins - coins;
    EXPECT_EQ(NewLines(),
              (std::vector<std::string>{"RewardedOffer ad_rewarded_money ",
                                        "SoftCurrencyIncome " + Whole(reward) + " " + Whole(coins) + " None"}));

    // A box of apples: the spending, then the purchase with no apple on a shelf and room for them.
    coins = Saved().Coins;
    const float boxCost = SystemsScope::Get<EconomicsSystem>()->GetBoxCost(ProductType::Apple);
    BuyBox(ProductType::Apple);
    // The shop opens on the page it was left on before it turns to the groceries, so the store
    // page is offered again for that moment.
    EXPECT_EQ(NewLines(),
              (std::vector<std::string>{"RewardedOffer ad_rewarded_money ",
                                        "SoftCurrencySpending " + Whole(boxCost) + " " + Whole(coins) + " ProductBuy",
                                        "CustomEvent ProductBought 0 1 Apple"}));
    EXPECT_EQ(Context()["shelf_full"], 0);

    // Stocked, the full shelf opens the price screen; the price goes up a cent.
    const bool costMoved =
        SystemsScope::Get<EconomicsSystem>()->GetPriceModel(ProductType::Apple)->RaiseStatus != RaiseStatus::Remain;
    const std::string moved = costMoved ? "1" : "0";
    StockTheFirstStand();
    EXPECT_EQ(NewLines(), std::vector<std::string>{"CustomEvent PriceUIOpened " + moved + " 0 Apple"});
    EXPECT_EQ(Context()["shelf_full"], 1);
    EXPECT_EQ(Context()["product_inshop"], 1);
    RaiseThePrice();
    EXPECT_EQ(NewLines(), std::vector<std::string>{"CustomEvent PriceUIChanged " + moved + " 1 Apple"});

    TapTheSign();
    ASSERT_TRUE(Day().IsStoreOpen());
    EXPECT_EQ(NewLines(), std::vector<std::string>{"CustomEvent MarketOpened 1 0 "});
    EXPECT_EQ(Context()["isOpened"], true);

    // Every shopper is served until the day can end. A payment that brings a new level reports
    // it before the served shopper, since the level comes with the paid products.
    float profit = reward;
    int paidCount = 0;
    // The closing hour closes the store whatever the bot is doing: its line is looked for apart,
    // in the turn during which the day ended.
    bool closed = false;
    const auto withoutClosing = [&] {
        std::vector<std::string> got = NewLines();
        const auto at = std::find(got.begin(), got.end(), "CustomEvent MarketClosed 1 0 ");
        const bool closesNow = !closed && Day().IsWorkingDayEnded();
        EXPECT_EQ(at != got.end(), closesNow);
        if (at != got.end()) got.erase(at);
        closed = closed || closesNow;
        return got;
    };
    const int served = ServeTheDay([&](const Turn& turn) {
        std::vector<std::string> expected;
        if (turn.kind == Turn::CheckedOut) {
            expected.push_back("CustomEvent FirstBeltItemClicked " + std::to_string(paidCount + 1) + " 0 ");
        } else if (turn.kind == Turn::Paid) {
            ++paidCount;
            profit += turn.paid.total;
            expected.push_back("SoftCurrencyIncome " + Whole(turn.paid.total) + " " + Whole(turn.coins) +
                               " ProductSell");
            if (Saved().PlayerLevel > turn.level) {
                expected.push_back("CustomEvent LevelUp " + std::to_string(turn.level + 1) + " 0 ");
            }
            expected.push_back("CustomEvent CustomerServed " + std::to_string(paidCount) + " " +
                               Whole(turn.paid.total) + " " +
                               (turn.paid.type == CustomerPayType::Cash ? "Cash" : "Card"));
        }
        EXPECT_EQ(withoutClosing(), expected) << "turn " << turn.kind << ", shopper " << paidCount;
        if (turn.kind != Turn::Paid) return;
        const Json& context = ContextOf("CustomerServed");
        EXPECT_EQ(context["buyers"], paidCount);
        EXPECT_GE(context["visitors"], paidCount);
        EXPECT_LE(context["visitors"], Day().CustomersAmount());
        EXPECT_EQ(context["marketLevel"], Saved().PlayerLevel);
        EXPECT_EQ(context["product_opened"], ProductsAt(Saved().PlayerLevel));
    });
    GameUI& hud = Ui().Get<GameUI>();
    ASSERT_TRUE(Shown(hud.EndDayButton.Get()));
    ASSERT_GE(served, 2);
    EXPECT_TRUE(closed);

    // The day's end: the tagged summary of the day, then the level completed at the market level.
    const int visitors = Day().CustomersAmount();
    const float takings = Day().EarnedForDay();
    ASSERT_TRUE(bot().TapUi(*hud.EndDayButton));
    ASSERT_TRUE(RunUntil([] { return Shown(&Ui().Get<DayEndUI>()); }, 4));
    StepSeconds(1);
    const std::string score = Whole(profit);
    const std::string level = std::to_string(Saved().PlayerLevel);
    EXPECT_EQ(NewLines(),
              (std::vector<std::string>{"TaggedCustomEvent DayEnded  " + level + " " + score + " " + Whole(boxCost),
                                        "LevelCompleted  " + level + " " + score + "  0"}));
    const Json dayEnd = Json::parse(lines[lines.size() - 2].at("extra").get<std::string>());
    EXPECT_EQ(dayEnd["clients"], served);
    EXPECT_FLOAT_EQ(dayEnd["happy_clients"].get<float>(), static_cast<float>(served) / static_cast<float>(visitors));
    EXPECT_EQ(dayEnd["revenue"], static_cast<int>(std::floor(takings)));

    // The next day starts afresh at the day's number 2.
    ASSERT_TRUE(bot().TapUi(*Ui().Get<DayEndUI>()._nextLevelButton));
    ASSERT_TRUE(RunUntil([] { return InTheShop() && !Shown(&Ui().Get<DayEndUI>()); }, 8));
    StepSeconds(2);
    EXPECT_EQ(NewLines(), std::vector<std::string>{"LevelStarted  2 0  0"});
    EXPECT_EQ(Context()["marketLevel"], Saved().PlayerLevel);
    EXPECT_EQ(Context()["isOpened"], false);
}

// ---- Advertisements ------------------------------------------------------------------------

/// Each placement is asked for at its moment of play and at no other: the moments of a day in the
/// order a player meets them, each with what the game asks of the advertisements then.
TEST_F(DayPlay, EachAdvertisementIsAskedForAtItsMomentAndNoOther) {
    ReturningPlayer();
    const auto publisher = std::make_shared<testing_support::RecordingPublisher>();
    ProductsOnBelt* belt = nullptr;
    const auto watch = [&](bool toTheEnd) {
        ASSERT_TRUE(publisher->openRewarded);
        std::exchange(publisher->openRewarded, nullptr)(toTheEnd);
    };
    const struct {
        const char* moment;
        std::function<void()> play;
        std::vector<std::string> asked;
    } day[] = {
        {"the level's game starts", [&] { StartWith(publisher); }, {"ShowBanner"}},
        {"the shop opens and closes",
         [&] {
             OpenShop();
             CloseShop();
         },
         {}},
        {"the store page shows its coin offer",
         [&] {
             ASSERT_TRUE(bot().TapUi(*Ui().Get<WalletUI>()._addButton));
             StepSeconds(2);
         },
         {}},
        {"its coin row is tapped and the video watched",
         [&] {
             ShopListElement& offer = *Ui().Get<ShopUI>().BuyShopUI()->_listElements.at(0);
             ASSERT_TRUE(bot().TapUi(*offer.GetBuyButton()));
             StepSeconds(0.2f);
             watch(true);
             StepSeconds(1);
             CloseShop();
         },
         {"ShowRewarded|ad_rewarded_money"}},
        {"a box is bought, stocked and priced",
         [&] {
             BuyBox(ProductType::Apple);
             StockTheFirstStand();
             RaiseThePrice();
         },
         {}},
        {"the sign opens the store", [&] { TapTheSign(); }, {}},
        {"the first shopper's products but the last are checked out",
         [&] {
             // The view turns to the belt while it is empty: a short look drag is a tap as well.
             StepUpToTheTill();
             belt = Desk().Belt();
             ASSERT_TRUE(belt->IsEmpty());
             ASSERT_TRUE(bot().LookAt(belt->GetTransform().Position()));
             ASSERT_TRUE(
                 RunUntil([&] { return Desk().CheckoutController()->FirstQueCustomer() && !belt->IsEmpty(); }, 60));
             StepSeconds(1);
             ASSERT_GE(belt->Owner().GetAllInChildren<ContainerProduct>().size(), 2u);
             while (belt->Owner().GetAllInChildren<ContainerProduct>().size() > 1) {
                 TapTill(*belt);
                 StepSeconds(0.3f);
             }
         },
         {}},
        {"the last one lands",
         [&] {
             TapTill(*belt);
             StepSeconds(0.5f);
         },
         {"InterstitialAvailable|ad_interstitial_client|0", "ShowInterstitial|ad_interstitial_client|0"}},
        {"the shopper pays, which brings the level-up card",
         [&] {
             TakePayment();
             ASSERT_TRUE(RunUntil([] { return Shown(&Ui().Get<LevelUpUI>()); }, 2));
         },
         {}},
        {"the level-up card is closed with its button",
         [&] {
             ASSERT_TRUE(bot().TapUi(*Ui().Get<LevelUpUI>()._okButton));
             StepSeconds(0.5f);
         },
         {"InterstitialAvailable|ad_interstitial_levelup|0", "ShowInterstitial|ad_interstitial_levelup|0"}},
        {"the skip-delay wait ends, and the skip button stays hidden",
         [&] {
             StepSeconds(30);
             EXPECT_FALSE(Shown(Ui().Get<GameUI>().SkipButton.Get()));
         },
         {}},
        {"the rest of the day is served: each checkout and each closed level-up card asks once",
         [&] {
             std::vector<std::string> expected;
             ServeTheDay([&](const Turn& turn) {
                 if (turn.kind == Turn::CheckedOut) {
                     expected.insert(expected.end(), {"InterstitialAvailable|ad_interstitial_client|0",
                                                      "ShowInterstitial|ad_interstitial_client|0"});
                 } else if (turn.kind == Turn::LevelUpClosed) {
                     expected.insert(expected.end(), {"InterstitialAvailable|ad_interstitial_levelup|0",
                                                      "ShowInterstitial|ad_interstitial_levelup|0"});
                 }
                 EXPECT_EQ(publisher->adRequests, expected) << "turn " << turn.kind;
             });
             EXPECT_GE(std::count(expected.begin(), expected.end(), "ShowInterstitial|ad_interstitial_levelup|0"), 1);
             publisher->adRequests.clear();
         },
         {}},
        {"the day is ended with its button",
         [&] {
             ASSERT_TRUE(bot().TapUi(*Ui().Get<GameUI>().EndDayButton));
             ASSERT_TRUE(RunUntil([] { return Shown(&Ui().Get<DayEndUI>()); }, 4));
         },
         {"HideBanner"}},
        {"the next day starts",
         [&] {
             ASSERT_TRUE(bot().TapUi(*Ui().Get<DayEndUI>()._nextLevelButton));
             ASSERT_TRUE(RunUntil([] { return InTheShop() && !Shown(&Ui().Get<DayEndUI>()); }, 8));
             StepSeconds(2);
         },
         {"ShowBanner"}},
    };
    for (const auto& moment : day) {
        publisher->adRequests.clear();
        moment.play();
        ASSERT_FALSE(HasFatalFailure()) << moment.moment;
        EXPECT_EQ(publisher->adRequests, moment.asked) << moment.moment;
    }
}

// ---- Saving --------------------------------------------------------------------------------

/// Goods are the shop's until they are paid for. Those a shopper carries go back on their shelf
/// when the game closes; paid for, they leave the saved shelves in the write that saves their
/// coins, so that a crash just after a sale keeps one or the other, never both.
TEST_F(DayPlay, GoodsAreTheShopsUntilTheCoinsForThemAreSaved) {
    ReturningPlayer();
    StartWith(std::make_shared<platform::LocalPublisher>(files));
    BuyBox(ProductType::Apple);
    StockTheFirstStand();
    RaiseThePrice();
    const auto stand = [this]() -> Shelf& { return *Find<ItemStorage>("Shop/Units/unit.fruits.0").Shelves().at(1); };
    const int stocked = stand().ItemsCount();
    TapTheSign();
    ASSERT_TRUE(RunUntil([&] { return stand().ItemsCount() < stocked; }, 120)) << "a shopper takes apples";
    // The game is put in the background and brought back, which records the shelves, then closed.
    app().SetFocus(false);
    Step();
    app().SetFocus(true);
    Step();
    Quit();
    StartInTheShop();
    EXPECT_EQ(stand().ItemsCount(), stocked) << "the unpaid apples are back";

    // What the file holds as the sale's coins are written is what a crash then leaves.
    std::string atTheSale;
    GameEvents::OnWalletCoinsAdded.Subscribe(this, 1, [&] { atTheSale = files->files["GameStorage.json"]; });
    if (!Day().IsStoreOpen()) TapTheSign();
    // Back at the door after the start, the player goes round the units to the till.
    ASSERT_TRUE(bot().WalkPath(Desk()._interactionTrigger->GetTransform().TransformPoint({0.2f, 0, -1.35f}), 0.3f));
    CheckOutTheBelt();
    StepSeconds(1);
    const int sold = static_cast<int>(
        Desk().CheckoutController()->CheckedOutPlace->Owner().GetAllInChildren<ContainerProduct>().size());
    ASSERT_GT(sold, 0);
    TakePayment();
    GameEvents::OnWalletCoinsAdded.Unsubscribe(this, 1);
    ASSERT_FALSE(atTheSale.empty());
    const float coins = Json::parse(atTheSale).at("Coins").get<float>();
    Quit();
    files->files["GameStorage.json"] = atTheSale;
    StartInTheShop();
    EXPECT_FLOAT_EQ(Saved().Coins, coins);
    EXPECT_EQ(stand().ItemsCount(), stocked - sold) << "the sold apples stay sold";
}

} // namespace

namespace {

/// A player who closes the game while it is still starting loses nothing: whatever frame of the
/// start the close falls in, the saved shelves and boxes stay as they were.
TEST_F(DayPlay, AGameClosedWhileItStartsKeepsTheSavedShelvesAndBoxes) {
    engine::Preferences prefs(files);
    prefs.SetInt(Storages::DATA_VERSION_KEY, Storages::DATA_VERSION);
    prefs.Save();
    files->files["GameStorage.json"] =
        R"({"IsInitialLaunch":false,"Level":3,"LastStartedLevel":3,"Coins":60,"CurrentExp":2,"LevelClockTime":36000,)"
        R"("IsStoreOpen":true,"IsTimeStarted":true,)"
        R"("ProductPointsStates":[{"ShelfType":1,"ShelfStates":[{"ProductType":2,"Amount":10},)"
        R"({"ProductType":0,"Amount":0},{"ProductType":0,"Amount":0}]}],)"
        R"("PurchasedBoxesData":[{"ProductType":2,"Amount":20}],"CompletedTutorialsIndexes":[0,1,2,3,4]})";
    for (int frames = 1; frames <= 90; ++frames) {
        game.SetFiles(files);
        game.Start(static_cast<float>(frames) * kFrame);
        Quit();
        const Json saved = Json::parse(files->files["GameStorage.json"]);
        int goods = 0;
        for (const auto& unit : saved["ProductPointsStates"])
            for (const auto& shelf : unit["ShelfStates"])
                goods += shelf["Amount"].get<int>();
        for (const auto& box : saved["PurchasedBoxesData"])
            goods += box["Amount"].get<int>();
        ASSERT_EQ(goods, 30) << "closed " << frames << " frames into the start";
        EXPECT_FLOAT_EQ(saved["Coins"].get<float>(), 60);
    }
}

} // namespace
