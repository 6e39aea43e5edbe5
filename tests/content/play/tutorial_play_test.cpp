#include "content/play/play_rig.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/storage/storages.h"
#include "game/screens/game_ui.h"
#include "game/tutorials/i_tutorial_service.h"
#include "game/tutorials/tutorial_base.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_tutorial.h"
#include "support/tutorial_guide.h"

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
    void Start() {
        Unlisten();
        guide.reset();
        StartInTheShop();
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
    EXPECT_EQ(reported, ChainSteps);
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
        Restart();
    }
    EXPECT_EQ(endedAt.size(), ChainSteps.size() - 1) << "the last step ends the chain";
    EXPECT_EQ(finished, ChainNames) << "only the tutorials that were completed are reported as finished";
    EXPECT_EQ(Completed(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Every run of a tutorial reports its steps from the first, in order; the chain's order holds.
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

/// Where in a tutorial the closing hour falls: after its first reported step, or while its focus
/// overlay is shown.
struct ClosingHourCase {
    int tutorial;
    bool whileOverlayShown;
};

class ClosingHour : public TutorialPlay, public testing::WithParamInterface<ClosingHourCase> {};

TEST_P(ClosingHour, StopsTheTutorialUnreportedAndReachableForTheDaysEndThenTheChainFinishesTheNextDay) {
    const ClosingHourCase c = GetParam();
    Start();
    ASSERT_TRUE(guide->PlayUntil(
        [&] {
            if (Running() != c.tutorial) return false;
            if (c.whileOverlayShown) {
                const UITutorial* overlay = TutorialSteps::Overlay();
                return overlay && overlay->ActiveSelf();
            }
            return !reported.empty() && reported.back().rfind(ChainNames[c.tutorial] + " 010_", 0) == 0;
        },
        CHAIN_TIME))
        << "tutorial " << c.tutorial << " never got there: " << guide->Describe();
    const std::size_t finishedBefore = finished.size();

    // The clock runs into the closing hour.
    IClockService& clock = *ClockService::Instance;
    if (clock.IsTimeStarted()) {
        clock.SetTime(17, 59, 0);
    } else {
        clock.TimeStart(17, 59, 0);
    }
    ASSERT_TRUE(RunUntil([] { return !Tutorials().HasActiveTutorial(); }, 5)) << "the closing hour stops it";
    EXPECT_EQ(finished.size(), finishedBefore) << "a stopped tutorial is not reported as finished";
    const UITutorial* overlay = TutorialSteps::Overlay();
    EXPECT_FALSE(overlay && overlay->ActiveSelf()) << "its overlay is gone";
    GameUI& hud = *TutorialSteps::Hud();
    EXPECT_TRUE(!hud.ProductsButton->Owner().ActiveSelf() || hud.ProductsButton->IsInteractable())
        << "the shop is not left locked";

    // The day ends by its button, the next one starts, and the chain goes on to its end.
    ASSERT_TRUE(guide->PlayUntil(ChainDone, CHAIN_TIME)) << "stuck: " << guide->Describe();
    EXPECT_EQ(finished, ChainNames);
    EXPECT_GE(Drovi::Storages::Storages::Get<GameStorage>().Data.Level, 2);
}

INSTANTIATE_TEST_SUITE_P(EachTutorial, ClosingHour,
                         testing::Values(ClosingHourCase{0, false}, ClosingHourCase{1, false},
                                         ClosingHourCase{2, false}, ClosingHourCase{3, true}, ClosingHourCase{4, false},
                                         ClosingHourCase{4, true}),
                         [](const testing::TestParamInfo<ClosingHourCase>& info) {
                             return "Tutorial" + std::to_string(info.param.tutorial) +
                                    (info.param.whileOverlayShown ? "WithItsOverlayShown" : "AfterItsFirstStep");
                         });

} // namespace
