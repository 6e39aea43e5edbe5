/*
 * Boots the game on in-memory files and checks the exact sequence of lifecycle events for the
 * first launch, the next level and a restart. The fixture's listeners append names to one shared
 * list, which the test clears before each later phase. They subscribe before the game starts, so
 * events raised during start-up are recorded too.
 */
#include "content/scenes/game_start.h"
#include "engine/storage/preferences.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/storage/storages.h"
#include "support/memory_files.h"
#include "support/rig.h"

using Drovi::Storages::Storages;

namespace {

/// The real game from its first scene, recording the level lifecycle as its listeners hear it.
class LevelFlow : public testing_support::Rig {
protected:
    LevelFlow() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        ServicesEvents::OnDeInit.Subscribe(this, 1, [this] { order.push_back("DeInit"); });
        ServicesEvents::OnSceneLoaded.Subscribe(this, 2, [this] { order.push_back("SceneLoaded"); });
        ServicesEvents::OnInit.Subscribe(this, 3, [this] { order.push_back("Init"); });
        ServicesEvents::OnApplicationLoaded.Subscribe(this, 4, [this] { order.push_back("ApplicationLoaded"); });
        // The flag separates a level's first start from a replay: the next level records
        // "StartGame initial", a restart plain "StartGame".
        ServicesEvents::OnStartGame.SubscribeFull(this, 5, [this](const EventData&, bool initial) {
            order.push_back(initial ? "StartGame initial" : "StartGame");
        });
        ServicesEvents::OnLevelStartedFirstTime.SubscribeFull(
            this, 6, [this](int level) { order.push_back("FirstTime " + std::to_string(level)); });
        GameEvents::OnStartLevel.Subscribe(this, 7, [this] { order.push_back("StartLevel"); });
        content::StartGame(app);
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    std::vector<std::string> order;
};

} // namespace

TEST_F(LevelFlow, FirstLoadNextDayAndRestartRaiseTheLifecycleInOrder) {
    // The first launch goes through two scene loads, hence two DeInit and SceneLoaded pairs, with
    // Init only after the second. The later phases load once.
    StepSeconds(4);
    // The fade-out after the level's initialisation outlasts the two frames to the level's start.
    EXPECT_EQ(order, (std::vector<std::string>{"DeInit", "SceneLoaded", "DeInit", "SceneLoaded", "Init",
                                               "StartGame initial", "StartLevel", "ApplicationLoaded", "FirstTime 1"}));
    ASSERT_NE(SceneService::Instance, nullptr);
    EXPECT_EQ(SceneService::Instance->CurrentBuildIndex(), EngineConstants::START_LEVEL_INDEX);

    order.clear();
    GameService::Instance->LoadNextLevel();
    GameService::Instance->LoadNextLevel(); // a second request during the load is ignored
    StepSeconds(3);
    // Two requests moved the level from 1 to 2, not to 3, and the list below holds a single cycle.
    EXPECT_EQ(Storages::Get<GameStorage>().Data.Level, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"DeInit", "SceneLoaded", "Init", "StartGame initial", "StartLevel",
                                               "FirstTime 2"}));

    order.clear();
    GameService::Instance->Restart();
    GameService::Instance->Restart();
    StepSeconds(3);
    // A restart stays on the same level, so no FirstTime entry follows, and the doubled call again
    // leaves one cycle.
    EXPECT_EQ(order, (std::vector<std::string>{"DeInit", "SceneLoaded", "Init", "StartGame", "StartLevel"}));
    // Looks in the saved file's text, so the value must have been written out and not merely held
    // in memory.
    EXPECT_NE(files->ReadText("GameStorage.json")->find("\"LastStartedLevel\":2"), std::string::npos);
}
