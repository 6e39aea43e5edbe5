#include "content/play/play_rig.h"
#include "engine/core/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/floor/box_storage.h"
#include "game/floor/container_product.h"
#include "game/floor/interaction_ray.h"
#include "game/floor/item_storage.h"
#include "game/floor/shelf.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/i_game_service.h"
#include "game/framework/services/services.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/shop_list_element.h"
#include "game/tutorials/i_tutorial_service.h"
#include "game/tutorials/instruction.h"
#include "game/tutorials/tutorial_base.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_tutorial.h"
#include "support/tutorial_guide.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace play_testing;

namespace {

/// The reported steps of the whole chain, in order, as analytics names them.
const std::vector<std::string> ChainSteps = {
    "MovementTutorial 010_LookAroundStep",
    "MovementTutorial 020_MoveAroundStep",
    "FirstProduct 010_FirstBoxTaken",
    "FirstProduct 020_FirstItemPlacedOnShelf",
    "FirstProduct 030_AllItemsPlacedOnShelf",
    "FirstProduct 040_PriceSliderChanged",
    "FirstProduct 050_PriceUIClosed",
    "FirstCustomer 010_MarketOpened",
    "FirstCustomer 020_StandOnCashDesk",
    "FirstCustomer 030_FirstCustomerReachedCashDesk",
    "FirstCustomer 040_AllProductsCheckedOut",
    "FirstCustomer 050_PaymentTapped",
    "FirstCustomer 060_FirstCustomerServed",
    "FirstCustomer 070_ThreeCustomersServed",
    "ProductBuy 010_ShopUiOpened",
    "ProductBuy 020_FirstItemBought",
    "ProductBuy 030_SecondItemBought",
    "ProductBuy 040_FirstBoxTaken",
    "ProductBuy 050_FirstBoxItemsPlaced",
    "ProductBuy 060_SecondBoxTaken",
    "ProductBuy 070_SecondBoxItemsPlaced",
    "Serve5Clients 010_FiveClientsServed",
    "Serve5Clients 020_ShopUiOpened",
    "Serve5Clients 030_ShelvesUiOpened",
    "Serve5Clients 040_StapleShelfPurchased",
    "Serve5Clients 050_CerealsPurchased",
    "Serve5Clients 060_ContainerOfCerealsTaken",
    "Serve5Clients 070_CerealsPlacedToNewShelf",
};
const std::vector<std::string> ChainNames = {"MovementTutorial", "FirstProduct", "FirstCustomer", "ProductBuy",
                                             "Serve5Clients"};
/// Game seconds the whole chain may take a new player.
constexpr float CHAIN_TIME = 30 * 60;

/// The five tutorials played by touch from an empty data folder, with what they report.
class TutorialPlay : public PlayRig {
protected:
    ~TutorialPlay() override { Unlisten(); }

    /// Starts the game (again) and a guide for it, and listens to what the tutorials report.
    void Start(float settle = 3) {
        Unlisten();
        guide.reset();
        StartInTheShop(settle);
        guide = std::make_unique<testing_support::TutorialGuide>(bot(), [this] { Step(); });
        GameEvents::OnTutorialStepCompleted.SubscribeFull(
            this, 1, [this](TutorialBase& tutorial, int step, int extra, const std::string& name) {
                reported.push_back(tutorial.GetTutorialName() + " " + engine::Format("{0:D3}", step * 10 + extra) +
                                   "_" + name);
                if (std::getenv("CM_TUTORIAL_TRACE"))
                    std::printf("%7.1f s  %s\n", static_cast<double>(engine::Application::Get().GetTime().time),
                                reported.back().c_str());
            });
        GameEvents::OnTutorialFinished.SubscribeFull(
            this, 2, [this](TutorialBase& tutorial) { finished.push_back(tutorial.GetTutorialName()); });
        listening = true;
    }
    void Restart() {
        Unlisten();
        guide.reset();
        Quit();
        Start();
    }
    void Unlisten() {
        if (!listening) return;
        listening = false;
        GameEvents::OnTutorialStepCompleted.UnsubscribeFull(this, 1);
        GameEvents::OnTutorialFinished.UnsubscribeFull(this, 2);
    }

    /// A saved game left by an earlier run: `record` holds the members that differ from a new one.
    void Seed(nlohmann::json record) {
        record["IsInitialLaunch"] = false;
        files->files["preferences.json"] = R"({"Storages_data_version":3,"priceDataVersion":2})";
        files->files["GameStorage.json"] = record.dump();
    }
    /// Plays until `step` has been reported; false (with the guide's view) when it is not.
    testing::AssertionResult PlayTo(const std::string& step, float seconds = CHAIN_TIME) {
        const bool done = guide->PlayUntil(
            [&] { return std::find(reported.begin(), reported.end(), step) != reported.end(); }, seconds);
        if (done) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no " << step << ": " << guide->Describe();
    }
    /// Each run of a tutorial reports its steps from its first, in order, and the tutorials come in
    /// the chain's order.
    void ExpectStepsInOrder() const {
        std::size_t next = 0;
        for (const std::string& step : reported) {
            const auto at = std::find(ChainSteps.begin(), ChainSteps.end(), step);
            ASSERT_NE(at, ChainSteps.end()) << step;
            const auto index = static_cast<std::size_t>(at - ChainSteps.begin());
            const bool again = index < next && step.find(" 010_") != std::string::npos;
            EXPECT_TRUE(index == next || again) << step << " after " << (next ? ChainSteps[next - 1] : "nothing");
            next = index + 1;
        }
        EXPECT_EQ(next, ChainSteps.size());
    }

    /// Whether a screen point lies where a collider's middle half shows.
    static bool OnTheScreenWithin(const engine::Collider& collider, engine::Vec2 point) {
        const engine::Aabb b = collider.WorldBounds();
        engine::Vec2 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 corner = glm::mix(
                b.min, b.max, engine::Vec3((i & 1) ? .75f : .25f, (i & 2) ? .75f : .25f, (i & 4) ? .75f : .25f));
            const engine::Vec2 s(engine::Camera::Main()->WorldToScreenPoint(corner));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
    }

    /// Every product the shop holds: on shelves and in boxes, in the player's and shoppers' hands,
    /// on the belt, and in the saved boxes that wait for a free place.
    int Goods() {
        int goods = 0;
        // Shoppers, and what they carry, live in the services' pools.
        for (const auto& scene : engine::Application::Get().Scenes().Loaded()) {
            for (const auto& root : scene->Roots()) {
                for (const auto& item : root->GetAllInChildren<ContainerProduct>(true))
                    if (!item->Owner().DestroyRequested()) ++goods;
            }
        }
        if (const auto* storage = dynamic_cast<const BoxStorage*>(SystemLocator::SystemsScope::Get<IBoxStorage>())) {
            for (const auto& waiting : storage->WaitingBoxes())
                goods += waiting.Amount;
        }
        return goods;
    }

    static const std::vector<int>& Completed() {
        return Drovi::Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes;
    }
    static bool ChainDone() { return Completed().size() == ChainNames.size(); }
    static ITutorialService& Tutorials() { return *ITutorialService::Instance; }
    static int Running() {
        const TutorialBase* current = Tutorials().GetCurrentTutorial();
        return current ? Tutorials().GetTutorialIndex(*current) : -1;
    }

    std::unique_ptr<testing_support::TutorialGuide> guide;
    std::vector<std::string> reported;
    std::vector<std::string> finished;
    bool listening = false;
};

TEST_F(TutorialPlay, ANewPlayerFinishesTheChainByTouchAloneAndEachStepIsReportedInOrder) {
    Start();
    ASSERT_TRUE(guide->PlayUntil(ChainDone, CHAIN_TIME))
        << "stuck after " << reported.size() << " steps: " << guide->Describe();
    // Within the first day each step comes once; a closing hour that falls in a tutorial stops it,
    // and the next day runs it again from its first step.
    if (Drovi::Storages::Storages::Get<GameStorage>().Data.Level == 1) {
        EXPECT_EQ(reported, ChainSteps);
    } else {
        ExpectStepsInOrder();
    }
    EXPECT_EQ(finished, ChainNames);
    EXPECT_EQ(Completed(), (std::vector<int>{0, 1, 2, 3, 4}));
    StepSeconds(1);
    EXPECT_FALSE(Tutorials().HasActiveTutorial());

    // Nothing starts again on the next start.
    Restart();
    StepSeconds(5);
    EXPECT_FALSE(Tutorials().HasActiveTutorial());
}

TEST_F(TutorialPlay, EndingTheGameRightAfterEachReportedStepStartsThatTutorialAgainAndTheChainStillFinishes) {
    Start();
    // The game is ended right after each step is first reported, and started again.
    std::set<std::string> endedAt;
    while (!ChainDone()) {
        const auto newStep = [&] { return !reported.empty() && !endedAt.contains(reported.back()); };
        ASSERT_TRUE(guide->PlayUntil([&] { return newStep() || ChainDone(); }, CHAIN_TIME / 2))
            << "stuck after " << (reported.empty() ? "nothing" : reported.back()) << ": " << guide->Describe();
        if (ChainDone()) break;
        // Steps reported in the same frame are ended at together.
        endedAt.insert(reported.begin(), reported.end());
        const std::string at = reported.back();
        const int goods = Goods();
        Restart();
        StepSeconds(5);
        // A tutorial that starts over neither destroys the goods placed nor gives its own again;
        // only the first product's box comes new, when its tutorial is about to begin.
        EXPECT_EQ(Goods(), goods + (at == "MovementTutorial 020_MoveAroundStep" ? 20 : 0)) << "after " << at;
    }
    EXPECT_EQ(endedAt.size(), ChainSteps.size() - 1) << "the last step ends the chain";
    EXPECT_EQ(finished, ChainNames) << "only the tutorials that were completed are reported as finished";
    EXPECT_EQ(Completed(), (std::vector<int>{0, 1, 2, 3, 4}));
    ExpectStepsInOrder();
}

/// Where in a tutorial the closing hour falls: after one of its reported steps, or while its focus
/// overlay is shown.
struct ClosingHourCase {
    int tutorial;
    std::string afterStep; ///< Empty: while the overlay is shown.
};

void PrintTo(const ClosingHourCase& c, std::ostream* out) {
    *out << ChainNames[static_cast<std::size_t>(c.tutorial)] << " " << (c.afterStep.empty() ? "overlay" : c.afterStep);
}

class ClosingHour : public TutorialPlay, public testing::WithParamInterface<ClosingHourCase> {};

TEST_P(ClosingHour, LeavesTheTutorialRunningAndTheChainStillFinishes) {
    const ClosingHourCase c = GetParam();
    Start();
    ASSERT_TRUE(guide->PlayUntil(
        [&] {
            if (Running() != c.tutorial) return false;
            if (c.afterStep.empty()) {
                const UITutorial* overlay = TutorialSteps::Overlay();
                return overlay && overlay->ActiveSelf();
            }
            return !reported.empty() &&
                   reported.back() == ChainNames[static_cast<std::size_t>(c.tutorial)] + " " + c.afterStep;
        },
        CHAIN_TIME))
        << "never got there: " << guide->Describe();

    // The clock runs into the closing hour.
    IClockService& clock = *ClockService::Instance;
    if (clock.IsTimeStarted()) {
        clock.SetTime(17, 59, 0);
    } else {
        clock.TimeStart(17, 59, 0);
    }
    ASSERT_TRUE(RunUntil([&] { return clock.Hours() >= 18; }, 5));
    StepSeconds(2);
    EXPECT_EQ(Running(), c.tutorial) << "the closing hour leaves the tutorial running";

    // Whether it ends that day or starts afresh the next, the chain finishes.
    ASSERT_TRUE(guide->PlayUntil(ChainDone, CHAIN_TIME)) << "stuck: " << guide->Describe();
    EXPECT_EQ(Completed(), (std::vector<int>{0, 1, 2, 3, 4}));
    ExpectStepsInOrder();
}

INSTANTIATE_TEST_SUITE_P(EachTutorial, ClosingHour,
                         testing::Values(ClosingHourCase{0, "010_LookAroundStep"},
                                         ClosingHourCase{1, "030_AllItemsPlacedOnShelf"},
                                         ClosingHourCase{2, "060_FirstCustomerServed"}, ClosingHourCase{3, ""},
                                         ClosingHourCase{4, "010_FiveClientsServed"}, ClosingHourCase{4, ""}));

// What each tutorial must not get stuck on.

/// A new game's first two tutorials done: the first fruit unit holds nothing yet.
const nlohmann::json AfterTheFirstTwo = {{"CompletedTutorialsIndexes", {0, 1}}};

TEST_F(TutorialPlay, NeitherTheBinNorAThrowTakesTheFirstProductsOnlyBoxBeforeItIsUnpacked) {
    Seed({{"CompletedTutorialsIndexes", {0}}});
    Start();
    ASSERT_TRUE(PlayTo("FirstProduct 010_FirstBoxTaken"));
    EXPECT_FALSE(TutorialSteps::Hud()->ThrowBoxButton->Owner().ActiveSelf()) << "nor can it be thrown away";
    TrashCan& bin = *TutorialSteps::InLevel<TrashCan>();
    const engine::Vec3 at = bin.GetTransform().Position();
    ASSERT_TRUE(bot().WalkPath(at, 1.2f));
    ASSERT_TRUE(bot().Face(at, 3));
    StepSeconds(0.3f);
    bot().TapAt(at + engine::Vec3(0, 0.5f, 0));
    StepSeconds(1);
    EXPECT_TRUE(Player::Instance->HasContainer());
    ASSERT_TRUE(guide->PlayUntil([] { return Completed().size() == 2; }, CHAIN_TIME));
}

TEST_F(TutorialPlay, APlayerWhoWalksStraightWhereTheTutorialTurnsThemCanTapWhereItsFingerPoints) {
    Seed(AfterTheFirstTwo);
    Start();
    engine::Input& input = game.Modules().input;
    // Only the left stick, pushed straight ahead, and a tap where the finger is.
    const auto walk = [&](float seconds) {
        input.FingerDown(1, {270, 421});
        Step();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            input.FingerMove(1, {270, 571});
            Step();
        }
        input.FingerUp(1, {270, 571});
        Step(30);
    };
    const auto tapTheFinger = [&] {
        const engine::Vec3 at = TutorialSteps::Finger()->GetTransform().Position();
        input.FingerDown(0, {at.x, at.y});
        Step(6);
        input.FingerUp(0, {at.x, at.y});
        Step(2);
    };
    const auto task = [](const char* text) {
        return [text] { return testing_support::TutorialGuide::Task() == text; };
    };
    ASSERT_TRUE(RunUntil(task("Open Store"), 10));
    walk(3.5f);
    tapTheFinger();
    ASSERT_TRUE(RunUntil(task("Stand at the checkout"), 10)) << "the sign opened the store";
    StepSeconds(0.6f);
    walk(0.8f);
    tapTheFinger();
    StepSeconds(1);
    const CashDeskInteractionTrigger& zone = *SystemLocator::SystemsScope::Get<CashDeskSystem>()->_interactionTrigger;
    EXPECT_TRUE(zone.IsPlayerPlaced()) << "the shoppers' side of the counter walks the player round to the till";
}

TEST_F(TutorialPlay, TheFirstBoxOpensInTheHandsWithItsGoodsDrawnWithIt) {
    Seed({{"CompletedTutorialsIndexes", {0}}});
    Start();
    ASSERT_TRUE(PlayTo("FirstProduct 010_FirstBoxTaken"));
    ASSERT_TRUE(RunUntil([] { return !Player::Instance->IsContainerInFlight(); }, 2));
    StepSeconds(0.2f);
    const engine::SceneObject& box = Player::Instance->CurrentContainer()->BoxComponent().Owner();
    const auto renderers = box.GetAllInChildren<engine::MeshRenderer>();
    int goods = 0;
    for (const auto& renderer : renderers) {
        EXPECT_EQ(renderer->Owner().Layer(), box.Layer()) << renderer->Owner().Name() << " is not drawn with the hands";
        if (renderer->Owner().Parent() && renderer->Owner().Parent()->Get<ContainerProduct>() &&
            renderer->GetTransform().LossyScale().x > 0.01f)
            ++goods;
    }
    EXPECT_EQ(goods, 20) << "the box's goods show";
}

TEST_F(TutorialPlay, ASliderDraggedOffTheMarketPriceAfterReachingItCanBeBroughtBack) {
    Seed({{"CompletedTutorialsIndexes", {0}}});
    Start();
    ASSERT_TRUE(PlayTo("FirstProduct 030_AllItemsPlacedOnShelf"));
    auto& price = *TutorialSteps::Screen<ItemPriceChangeUI>();
    ASSERT_TRUE(RunUntil([&] { return TutorialSteps::Overlay()->ActiveSelf(); }, 3));
    StepSeconds(0.5f);
    // A finger drags the handle onto the market price's mark and, still down, on past it.
    engine::Input& input = game.Modules().input;
    const engine::Vec2 from = price._slider->handleRect->ScreenRect().Center();
    // Just past the mark: the slider's steps round down.
    const engine::Vec2 mark = price._hintSlider->handleRect->ScreenRect().Center() + engine::Vec2(4, 0);
    input.FingerDown(5, from);
    Step();
    for (int i = 1; i <= 10; ++i) {
        input.FingerMove(5, from + (engine::Vec2(mark.x, from.y) - from) * (static_cast<float>(i) / 10));
        Step();
    }
    ASSERT_TRUE(RunUntil([&] { return reported.back() == "FirstProduct 040_PriceSliderChanged"; }, 1));
    input.FingerMove(5, {mark.x + 150, from.y});
    Step();
    input.FingerUp(5, {mark.x + 150, from.y});
    StepSeconds(0.5f);
    ASSERT_GT(price.ChosenPrice(), price.MarketPriceValue());
    EXPECT_TRUE(price.ActiveSelf());
    EXPECT_FALSE(price.ApplyButton()->IsInteractable()) << "only the market price may be applied";
    // The slider's hint is back, with its buttons above the overlay: the guide brings it back.
    ASSERT_TRUE(PlayTo("FirstProduct 050_PriceUIClosed", 30));
    EXPECT_EQ(std::count(reported.begin(), reported.end(), "FirstProduct 040_PriceSliderChanged"), 1);
}

TEST_F(TutorialPlay, TheCustomersTutorialStartedOverInOneRunHandsOutNoApplesAgainAndPassesWhatItGotThrough) {
    Seed(AfterTheFirstTwo);
    Start();
    ASSERT_TRUE(PlayTo("FirstCustomer 060_FirstCustomerServed"));
    const Shelf& apples = *TutorialSteps::FirstUnit(ShelfType::Fruits)->Shelves().at(1);
    ASSERT_LT(apples.ItemsCount(), 20) << "the first shopper has bought some";
    StepSeconds(1);
    const int goods = Goods();
    Services::Game()->Restart();
    reported.clear();
    StepSeconds(1);
    EXPECT_EQ(Goods(), goods) << "the start over hands out no apples for those sold";
    ASSERT_TRUE(RunUntil([&] { return reported.size() >= 3; }, 10)) << "the till's steps pass once the store is open";
    EXPECT_EQ(std::vector<std::string>(reported.begin(), reported.begin() + 3),
              (std::vector<std::string>{"FirstCustomer 010_MarketOpened", "FirstCustomer 020_StandOnCashDesk",
                                        "FirstCustomer 030_FirstCustomerReachedCashDesk"}));
    ASSERT_TRUE(guide->PlayUntil([] { return Completed().size() == 3; }, CHAIN_TIME)) << guide->Describe();
}

TEST_F(TutorialPlay, AShopperAtTheTillBeforeThePlayerIsRungUpOnceTheFingersTapHasWalkedThePlayerThere) {
    Seed(AfterTheFirstTwo);
    Start();
    ASSERT_TRUE(PlayTo("FirstCustomer 010_MarketOpened"));
    // The player stays where they are while the first shopper walks up to the till; the finger
    // then shows the belt, whose tap walks the player to the till point first.
    ASSERT_TRUE(RunUntil([&] { return reported.back() == "FirstCustomer 030_FirstCustomerReachedCashDesk"; }, 120));
    ASSERT_TRUE(RunUntil([] { return testing_support::TutorialGuide::Task() == "Ring up items."; }, 5));
    ASSERT_TRUE(guide->PlayUntil([] { return Completed().size() == 3; }, CHAIN_TIME)) << guide->Describe();
}

TEST_F(TutorialPlay, APlayerAlreadyPastTheSecondLevelFinishesTheCustomersTutorial) {
    Seed({{"CompletedTutorialsIndexes", {0, 1}}, {"PlayerLevel", 3}, {"CurrentExp", 8}});
    Start();
    ASSERT_TRUE(PlayTo("FirstCustomer 070_ThreeCustomersServed"));
    ASSERT_TRUE(guide->PlayUntil([] { return Completed().size() == 3; }, 10));
}

TEST_F(TutorialPlay, AShopOpenedOnItsStorePageShowsTheGroceriesBeforeARowIsPointedAt) {
    Seed({{"CompletedTutorialsIndexes", {0, 1, 2}}, {"PlayerLevel", 2}, {"CurrentExp", 3}});
    Start();
    ASSERT_TRUE(RunUntil([] { return TutorialSteps::Overlay()->ActiveSelf(); }, 10));
    // The shop opens on the store page, as the wallet's "+" opens it.
    ShopUI& shop = *TutorialSteps::Screen<ShopUI>();
    shop.Open();
    shop.OpenIAPTab();
    ASSERT_TRUE(RunUntil([&] { return !reported.empty(); }, 2));
    Step(2);
    EXPECT_TRUE(shop.GroceriesUI()->Owner().ActiveInHierarchy());
    const engine::Button& broccoli = *shop.GroceriesUI()->GetElementByType(ProductType::Broccoli)->GetBuyButton();
    EXPECT_EQ(TutorialSteps::Overlay()->_target->ScreenRect().Center(),
              broccoli.Owner().Get<engine::RectTransform>()->ScreenRect().Center());
    ASSERT_TRUE(guide->PlayUntil([] { return Completed().size() == 4; }, CHAIN_TIME));
}

TEST_F(TutorialPlay, AShopOpenedBeforeTheWalletIsToppedUpSellsTheBoxesItPointsAt) {
    Seed({{"CompletedTutorialsIndexes", {0, 1, 2}}, {"PlayerLevel", 2}, {"CurrentExp", 3}, {"Coins", 0}});
    Start(0);
    // The player opens the shop as soon as its button shows, before the tutorial asks.
    const engine::Button& shopButton = *TutorialSteps::Hud()->ProductsButton;
    ASSERT_TRUE(RunUntil([&] { return shopButton.Owner().ActiveInHierarchy() && shopButton.IsInteractable(); }, 10));
    ASSERT_TRUE(bot().TapUi(shopButton));
    ShopUI& shop = *TutorialSteps::Screen<ShopUI>();
    ASSERT_TRUE(shop.IsActiveAndEnabled());
    ASSERT_TRUE(RunUntil([&] { return !reported.empty(); }, 5));
    Step(2);
    const ShopListElement* broccoli = shop.GroceriesUI()->GetElementByType(ProductType::Broccoli);
    ASSERT_NE(broccoli, nullptr);
    EXPECT_TRUE(broccoli->GetBuyButton()->IsInteractable());
    ASSERT_TRUE(PlayTo("ProductBuy 030_SecondItemBought", 60));
}

/// The first four tutorials done, at the third level, with the first fruit unit: the last one
/// goes straight to the shop.
nlohmann::json BeforeTheLast() {
    return {{"CompletedTutorialsIndexes", {0, 1, 2, 3}},
            {"PlayerLevel", 3},
            {"CurrentExp", 8},
            {"ProductPointsStates", {{{"ShelfType", 1}, {"ShelfStates", nlohmann::json::array()}}}}};
}

TEST_F(TutorialPlay, AStapleUnitAlreadyBoughtIsNeitherTakenAwayNorSoldAgain) {
    nlohmann::json record = BeforeTheLast();
    record["ProductPointsStates"].push_back({{"ShelfType", 2}, {"ShelfStates", nlohmann::json::array()}});
    Seed(record);
    Start();
    int bought = 0;
    GameEvents::OnNewShelfBought.SubscribeFull(this, 3, [&](ShelfType) { ++bought; });
    engine::SceneObject& staple = *Level().Find("Shop/Units/unit.staple.0");
    bool alwaysThere = true;
    ASSERT_TRUE(guide->PlayUntil(
        [&] {
            alwaysThere = alwaysThere && staple.ActiveSelf();
            return ChainDone();
        },
        CHAIN_TIME))
        << guide->Describe();
    GameEvents::OnNewShelfBought.UnsubscribeFull(this, 3);
    EXPECT_TRUE(alwaysThere);
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(Level().Find("Shop/Units/unit.staple.1")->ActiveSelf());
}

TEST_F(TutorialPlay, TheCerealBoxCanBeBoughtFromAFullStorageAndAnEmptyWallet) {
    nlohmann::json record = BeforeTheLast();
    record["Coins"] = 0;
    record["PurchasedBoxesData"] = nlohmann::json::array();
    for (int i = 0; i < 6; ++i)
        record["PurchasedBoxesData"].push_back({{"ProductType", 2}, {"Amount", 20}});
    Seed(record);
    Start();
    const IBoxStorage& storage = *SystemLocator::SystemsScope::Get<IBoxStorage>();
    ASSERT_FALSE(storage.HasFreeSpaces());
    ASSERT_TRUE(guide->PlayUntil(ChainDone, CHAIN_TIME)) << guide->Describe();
    EXPECT_TRUE(Level().Find("Shop/Units/unit.staple.0")->ActiveSelf());
}

} // namespace

namespace {

/// Where a player stands by the till, in the till's own frame (its shoppers' side towards +z), and
/// what they tap on the counter: 0 where the finger points, 1 the counter's front edge.
struct TillApproach {
    engine::Vec3 standing;
    int tapped;
};

TEST_F(TutorialPlay, APlayerBesideTheQueueWhoTapsTheCounterIsWalkedToTheTillAfterAShopperGotThereFirst) {
    for (const TillApproach c :
         {TillApproach{{-1.1f, 0, 1.2f}, 0}, TillApproach{{-1.1f, 0, 2.0f}, 0}, TillApproach{{-1.0f, 0, 2.6f}, 1},
          TillApproach{{0.5f, 0, 1.8f}, 1}, TillApproach{{0.5f, 0, 2.5f}, 0}, TillApproach{{1.5f, 0, 0.8f}, 1}}) {
        SCOPED_TRACE(engine::Format("standing at {0:F1}, {1:F1}, tapping {2}", c.standing.x, c.standing.z, c.tapped));
        if (game.Running()) Quit();
        files = std::make_shared<testing_support::MemoryFiles>();
        reported.clear();
        Seed(AfterTheFirstTwo);
        Start();
        ASSERT_TRUE(PlayTo("FirstCustomer 010_MarketOpened"));
        // The first shopper reaches the till while the player is away from it.
        ASSERT_TRUE(RunUntil([&] { return reported.back() == "FirstCustomer 030_FirstCustomerReachedCashDesk"; }, 120));
        ASSERT_TRUE(RunUntil([] { return testing_support::TutorialGuide::Task() == "Ring up items."; }, 5));
        CashDeskSystem& till = *SystemLocator::SystemsScope::Get<CashDeskSystem>();
        const engine::Transform& frame = till.GetTransform();
        ASSERT_TRUE(bot().WalkPath(frame.TransformPoint(c.standing), 0.3f));
        const engine::Vec3 at = c.tapped == 0 ? till.CheckoutController()->UnloadPlace->Position()
                                              : frame.TransformPoint({0.1f, .95f, .42f});
        ASSERT_TRUE(bot().LookAt(at));
        StepSeconds(0.5f);
        if (c.tapped == 0) {
            EXPECT_TRUE(TutorialSteps::Finger()->_fingerAnimator->GetBool("Show")) << "the finger points at the till";
        }
        ASSERT_TRUE(bot().TapAt(at));
        StepSeconds(1);
        EXPECT_TRUE(till._interactionTrigger->IsPlayerPlaced());
    }
}

} // namespace
namespace {

TEST_F(TutorialPlay, TheSignAndTheFirstBoxTakeATapWhereverTheirFingerShows) {
    // The sign, from a stride inside the door to the far end of its zone.
    for (const float ahead : {0.8f, 1.8f, 2.5f, 3.2f}) {
        SCOPED_TRACE(engine::Format("{0:F1} m before the sign", ahead));
        if (game.Running()) Quit();
        files = std::make_shared<testing_support::MemoryFiles>();
        Seed(AfterTheFirstTwo);
        Start();
        ASSERT_TRUE(RunUntil([] { return testing_support::TutorialGuide::Task() == "Open Store"; }, 10));
        SignBoard& sign = *TutorialSteps::Sign();
        const engine::Transform& board = sign.GetTransform();
        const engine::Vec3 at = board.TransformPoint({0, 0, -ahead});
        ASSERT_TRUE(bot().WalkPath({at.x, 0, at.z}, 0.2f));
        ASSERT_TRUE(bot().LookAt(board.Position()));
        StepSeconds(0.5f);
        const bool shown = TutorialSteps::Finger()->_fingerAnimator->GetBool("Show");
        const bool bubble = TutorialSteps::Finger()->_instruction->_animator->GetBool("Show");
        if (shown) {
            // The finger is on the sign itself, not on the hook it hangs from, and a tap there opens it.
            const engine::Vec2 finger(TutorialSteps::Finger()->GetTransform().Position());
            EXPECT_TRUE(OnTheScreenWithin(*sign.Owner().Get<engine::Collider>(), finger))
                << "finger at " << finger.x << ", " << finger.y;
        }
        ASSERT_TRUE(bot().TapAt(board.Position()));
        StepSeconds(0.5f);
        EXPECT_TRUE(sign.IsOpen());
        // The finger shows within its three metres of the eye, and its bubble while the sign is
        // near, so that from further off the bubble still says what to do there.
        EXPECT_EQ(shown, ahead < 3);
        EXPECT_TRUE(bubble);
    }

    // The first box, from where the tutorial turns a player who has not walked, from three
    // metres, two and one, and from points beside the fruit stand's end (below 0): a tap takes it
    // from each, and the finger shows once it is near.
    for (const float away : {0.0f, 3.1f, 2.2f, 1.0f, -1.0f, -2.0f, -3.0f, -4.0f}) {
        SCOPED_TRACE(engine::Format("{0:F1} m from the box", away));
        Quit();
        files = std::make_shared<testing_support::MemoryFiles>();
        Seed({{"CompletedTutorialsIndexes", {0}}});
        Start();
        ASSERT_TRUE(RunUntil([] { return testing_support::TutorialGuide::Task() == "Pick up the box"; }, 10));
        const IBoxStorage& storage = *SystemLocator::SystemsScope::Get<IBoxStorage>();
        const engine::Vec3 box = storage.GetContainers().front()->GetTransform().Position();
        const engine::Vec3 from = testing_support::Bot::Position();
        const engine::Vec3 towards = glm::normalize(engine::Vec3(from.x - box.x, 0, from.z - box.z));
        if (away > 0) {
            ASSERT_TRUE(bot().WalkPath(box + towards * away, 0.2f));
        } else if (away < 0) {
            // In the stand's frame its front faces -z and its end is 0.7 m from its middle.
            static constexpr engine::Vec3 BESIDE[] = {
                {2.55f, 0, 0.2f}, {2.0f, 0, -0.1f}, {3.0f, 0, -0.5f}, {2.2f, 0, -0.9f}};
            const engine::Transform& stand = TutorialSteps::FirstUnit(ShelfType::Fruits)->GetTransform();
            ASSERT_TRUE(bot().WalkPath(stand.TransformPoint(BESIDE[static_cast<int>(-away) - 1]), 0.1f));
        }
        ASSERT_TRUE(bot().LookAt(box));
        StepSeconds(0.5f);
        const engine::Vec3 eye = Player::Instance->CameraPlace->Position();
        const bool near = glm::dot(eye - box, eye - box) <= UIFinger::NEAR_SQUARED;
        if (away >= 0) {
            EXPECT_EQ(TutorialSteps::Finger()->_fingerAnimator->GetBool("Show"), near);
        }
        ASSERT_TRUE(bot().TapAt(box + engine::Vec3(0, 0.15f, 0)));
        StepSeconds(1);
        ASSERT_TRUE(Player::Instance->HasContainer());

        // The game turns the player to the fruit stand. Where the finger then shows, it is on the
        // shelf and not on the box in the hands, and a press held there stocks the shelf.
        ASSERT_TRUE(
            RunUntil([] { return testing_support::TutorialGuide::Task() == "Put the groceries on the shelf"; }, 5));
        StepSeconds(1.5f);
        const engine::Vec2 finger(TutorialSteps::Finger()->GetTransform().Position());
        if (!TutorialSteps::Finger()->_fingerAnimator->GetBool("Show")) continue;
        const engine::Collider& held =
            *Player::Instance->CurrentContainer()->BoxComponent().Owner().Get<engine::Collider>();
        EXPECT_FALSE(OnTheScreenWithin(held, finger)) << "finger at " << finger.x << ", " << finger.y;
        const ItemStorage& stand = *TutorialSteps::FirstUnit(ShelfType::Fruits);
        const int before = stand.Shelves().at(1)->ItemsCount();
        bot().Press(finger);
        StepSeconds(2);
        bot().Lift(finger);
        Step(2);
        EXPECT_GT(stand.Shelves().at(1)->ItemsCount(), before) << "a hold where the finger shows stocks the shelf";
    }
}

} // namespace
namespace {

TEST_F(TutorialPlay, TheArrowOverThePalletStandsOverTheCerealBoxItAsksFor) {
    Seed(BeforeTheLast());
    Start();
    ASSERT_TRUE(PlayTo("Serve5Clients 050_CerealsPurchased"));
    ASSERT_TRUE(RunUntil([] { return testing_support::TutorialGuide::Task() == "Take container of cereals"; }, 5));
    const engine::Transform* arrow = TutorialSteps::FirstTakenArrow();
    ASSERT_NE(arrow, nullptr);
    const IBoxStorage& storage = *SystemLocator::SystemsScope::Get<IBoxStorage>();
    const auto cereal =
        std::find_if(storage.GetContainers().begin(), storage.GetContainers().end(),
                     [](const auto& box) { return box && box->ContainerProductType() == ProductType::Cereal; });
    ASSERT_NE(cereal, storage.GetContainers().end());
    engine::Vec3 apart = (*cereal)->GetTransform().Position() - arrow->Position();
    apart.y = 0;
    EXPECT_LT(glm::length(apart), 0.3f) << "the arrow points at the box, not beside it";
}

TEST_F(TutorialPlay, TheFingerShowsWhereToHoldOnTheNewShelfAndAHoldThereStocksIt) {
    // Where the player stands before the staple unit, in its own frame (its front towards -z): on
    // its middle line near and at the far side of the aisle, and towards either end.
    int overATag = 0;
    for (const engine::Vec3 standing : {engine::Vec3(0, 0, -1.0f), engine::Vec3(0, 0, -1.6f),
                                        engine::Vec3(-0.45f, 0, -1.3f), engine::Vec3(0.45f, 0, -1.3f)}) {
        SCOPED_TRACE(engine::Format("standing at {0:F2}, {1:F2}", standing.x, standing.z));
        if (game.Running()) Quit();
        files = std::make_shared<testing_support::MemoryFiles>();
        reported.clear();
        nlohmann::json record = BeforeTheLast();
        record["ProductPointsStates"].push_back({{"ShelfType", 2}, {"ShelfStates", nlohmann::json::array()}});
        record["PurchasedBoxesData"] = {{{"ProductType", 6}, {"Amount", 8}}};
        Seed(record);
        Start();
        ASSERT_TRUE(PlayTo("Serve5Clients 060_ContainerOfCerealsTaken"));
        ASSERT_TRUE(
            RunUntil([] { return testing_support::TutorialGuide::Task() == "Put the groceries on the new shelf"; }, 5));
        ItemStorage& unit = *TutorialSteps::FirstUnit(ShelfType::Staple);
        Shelf& middle = *unit.Shelves()[1];
        UIFinger& finger = *TutorialSteps::Finger();
        ASSERT_TRUE(finger.IsTracking());
        EXPECT_EQ(finger.Target(), &middle.GetTransform()) << "the finger is on the new unit's middle shelf";

        const engine::Vec3 at = unit.GetTransform().TransformPoint(standing);
        ASSERT_TRUE(bot().WalkPath({at.x, 0, at.z}, 0.15f));
        // The player turns to the finger's shelf: the tutorial's own turn, without a drag that could
        // press on the shelf on its way.
        Player::Instance->LookAt(middle.GetTransform());
        StepSeconds(1);
        // And looks down at it, as a drag down on the right half of the screen does.
        engine::Transform& pivot = *Player::Instance->CameraPlace;
        const engine::Vec3 to = middle.GetTransform().Position() - pivot.Position();
        pivot.SetLocalEulerAngles({glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z))), 0, 0});
        StepSeconds(0.3f);
        ASSERT_TRUE(finger._fingerAnimator->GetBool("Show")) << "the finger shows from here";
        const engine::Vec2 point(finger.GetTransform().Position());
        engine::Input& input = game.Modules().input;
        // From above, the top shelf's price tag may lie over the middle shelf's middle: the hold
        // passes over it all the same.
        const engine::SceneObject* first =
            InteractionRayTarget(point, INTERACTION_REACH, engine::Layers::Bit(engine::Layers::Interactive));
        overATag += first && first != &middle.Owner() ? 1 : 0;
        input.FingerDown(0, point);
        Step(120);
        input.FingerUp(0, point);
        Step();
        EXPECT_GT(middle.ItemsCount(), 0) << "a hold where the finger is stocks its shelf";
        ASSERT_TRUE(guide->PlayUntil(ChainDone, 60)) << guide->Describe();
    }
    EXPECT_GT(overATag, 0) << "from somewhere the finger stands over a tag";
}

} // namespace

namespace {

TEST_F(TutorialPlay, WhereverTheFingerShowsTapToStandATapOnItWalksThePlayerToTheTill) {
    // Where a player comes up to the till, in its own frame (the shoppers' side towards +z, the
    // shop's middle aisle towards +x): from the aisle, past the fruit row's end and from the queue.
    for (const engine::Vec3 standing :
         {engine::Vec3(3.2f, 0, 1.0f), engine::Vec3(2.6f, 0, 2.0f), engine::Vec3(2.0f, 0, 1.2f),
          engine::Vec3(2.0f, 0, 0.4f), engine::Vec3(2.3f, 0, 0.8f), engine::Vec3(1.6f, 0, 1.2f),
          engine::Vec3(0, 0, 1.6f)}) {
        SCOPED_TRACE(engine::Format("standing at {0:F2}, {1:F2}", standing.x, standing.z));
        if (game.Running()) Quit();
        files = std::make_shared<testing_support::MemoryFiles>();
        Seed(AfterTheFirstTwo);
        Start();
        ASSERT_TRUE(RunUntil([] { return testing_support::TutorialGuide::Task() == "Open Store"; }, 10));
        TutorialSteps::Sign()->TapInteract();
        ASSERT_TRUE(RunUntil([] { return testing_support::TutorialGuide::Task() == "Stand at the checkout"; }, 10));
        auto& system = *SystemLocator::SystemsScope::Get<CashDeskSystem>();
        const engine::Transform& till = system.GetTransform();
        const engine::Vec3 at = till.TransformPoint(standing);
        ASSERT_TRUE(bot().WalkPath({at.x, 0, at.z}, 0.15f));
        ASSERT_TRUE(bot().LookAt(system.UIFingerPlace->Position()));
        StepSeconds(0.5f);
        if (!TutorialSteps::Finger()->_fingerAnimator->GetBool("Show")) continue;
        const engine::Vec2 finger(TutorialSteps::Finger()->GetTransform().Position());
        bot().Tap(finger);
        EXPECT_TRUE(RunUntil([&system] { return system._interactionTrigger->IsPlayerPlaced(); }, 3))
            << "a tap where the finger shows walks the player to the till";
    }
}

} // namespace
