#include "content/play/play_rig.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/i_game_service.h"
#include "game/framework/services/services.h"
#include "game/framework/storage/storages.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_base.h"
#include "game/tutorials/tutorial_steps.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace play_testing;

namespace {

/// A saved game as the data folder holds it, and which tutorial its next start begins with.
struct ChainCase {
    std::vector<int> completed;
    int clockTime;      ///< Saved seconds of the day's clock; 0 for a day not yet begun.
    std::string starts; ///< The analytics name of the tutorial that starts, or empty.
};

void PrintTo(const ChainCase& c, std::ostream* out) {
    *out << "completed " << testing::PrintToString(c.completed) << " at " << c.clockTime << " s";
}

class TutorialChain : public PlayRig, public testing::WithParamInterface<ChainCase> {
protected:
    /// Writes the saved record and the preferences that keep it, as an earlier run left them.
    void Seed(const nlohmann::json& record) {
        files->files["preferences.json"] = R"({"Storages_data_version":3,"priceDataVersion":2})";
        files->files["GameStorage.json"] = record.dump();
    }
};

TEST_P(TutorialChain, StartsTheFirstTutorialWhosePredecessorIsComplete) {
    const ChainCase& c = GetParam();
    Seed({{"IsInitialLaunch", false},
          {"CompletedTutorialsIndexes", c.completed},
          {"LevelClockTime", c.clockTime},
          {"PlayerLevel", 3},
          {"CurrentExp", 8}});
    StartInTheShop();
    const TutorialBase* current = Services::Tutorial()->GetCurrentTutorial();
    EXPECT_EQ(current ? current->GetTutorialName() : "", c.starts);
    EXPECT_EQ(Services::Tutorial()->HasActiveTutorial(), !c.starts.empty());
    if (c.starts == "Serve5Clients" && c.clockTime >= 18 * 3600) {
        ASSERT_TRUE(RunUntil([] { return TutorialSteps::Banner()->IsReady(); }, 5));
        EXPECT_EQ(TutorialSteps::Banner()->TaskMessage(), "End this day");
    }
}

INSTANTIATE_TEST_SUITE_P(SavedChains, TutorialChain,
                         testing::Values(ChainCase{{}, 0, "MovementTutorial"}, ChainCase{{0}, 0, "FirstProduct"},
                                         ChainCase{{0, 1}, 0, "FirstCustomer"}, ChainCase{{1, 0}, 0, "FirstCustomer"},
                                         ChainCase{{0, 2}, 0, "FirstProduct"}, ChainCase{{2, 3}, 0, "MovementTutorial"},
                                         ChainCase{{0, 1, 2}, 0, "ProductBuy"},
                                         ChainCase{{0, 1, 2, 3}, 0, "Serve5Clients"}, ChainCase{{0, 1, 2, 3, 4}, 0, ""},
                                         // A day saved past its closing hour is for ending: only the last tutorial,
                                         // which asks for that, starts in it.
                                         ChainCase{{0, 1}, 18 * 3600 + 30, ""},
                                         ChainCase{{0, 1, 2, 3}, 18 * 3600 + 30, "Serve5Clients"},
                                         ChainCase{{0, 1}, 17 * 3600, "FirstCustomer"}));

TEST_F(TutorialChain, ARestartedLevelReportsItsTutorialStartedAndFinishedAndStartsItAfresh) {
    Seed({{"IsInitialLaunch", false}, {"CompletedTutorialsIndexes", {0, 1}}});
    std::vector<std::string> events;
    GameEvents::OnTutorialStarted.SubscribeFull(
        this, 1, [&](TutorialBase& t) { events.push_back("started " + t.GetTutorialName()); });
    GameEvents::OnTutorialFinished.SubscribeFull(
        this, 2, [&](TutorialBase& t) { events.push_back("finished " + t.GetTutorialName()); });
    StartInTheShop();
    EXPECT_EQ(events, std::vector<std::string>{"started FirstCustomer"});
    Services::Game()->Restart();
    StepSeconds(3);
    GameEvents::OnTutorialStarted.UnsubscribeFull(this, 1);
    GameEvents::OnTutorialFinished.UnsubscribeFull(this, 2);
    EXPECT_EQ(events,
              (std::vector<std::string>{"started FirstCustomer", "finished FirstCustomer", "started FirstCustomer"}));
    EXPECT_TRUE(Services::Tutorial()->HasActiveTutorial());
}

} // namespace
