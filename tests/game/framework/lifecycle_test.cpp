/*
 * Plays the whole level flow from the bootstrap scene onwards and records the order in which the
 * lifecycle events are raised. The fixture registers six small scenes under the game's own build
 * indexes, subscribes its listeners and only then loads the bootstrap, which leads to the
 * services, the screens and the first level. The single test goes on from there to the next day
 * and to a restart, and compares the recorded order after each, because the three cases differ in
 * which events they raise.
 */
#include "game/framework/configs/game_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/bootstrap.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/input_service.h"
#include "game/framework/services/levels_service.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/version_service.h"
#include "game/framework/storage/storages.h"
#include "game/publisher/remote_service.h"
#include "game/screens/ui_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "support/memory_files.h"
#include "support/rig.h"

using Drovi::Storages::Storages;

namespace {

/// The six scenes with the services that the level flow needs, the bootstrap first.
class LevelFlow : public testing_support::Rig {
protected:
    // The order matters at the end: listeners are subscribed before the bootstrap is loaded, as
    // the very first DeInit is part of the expected sequence.
    LevelFlow() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        // Scenes are registered as builder functions, so a scene's objects are made anew whenever
        // it is loaded. That is what lets the level be loaded again for the next day and for the
        // restart.
        auto& scenes = app.Scenes();
        scenes.Register(EngineConstants::BOOTSTRAP_LEVEL_INDEX, "Bootstrap",
                        [](engine::Scene& s) { s.CreateRoot("Bootstrap").Add<Bootstrap>(); });
        scenes.Register(EngineConstants::SPLASH_LEVEL_INDEX, "Splash",
                        [](engine::Scene& s) { s.CreateRoot("Splash"); });
        scenes.Register(EngineConstants::SERVICES_LEVEL_INDEX, "Services", [](engine::Scene& s) {
            engine::SceneObject& root = s.CreateRoot("Services");
            root.Add<SceneService>();
            root.Add<GameService>();
            root.Add<InputService>();
            root.Add<LevelsService>();
            root.Add<VersionService>();
            root.Add<Drovi::Remote::RemoteService>();
        });
        scenes.Register(EngineConstants::UI_LEVEL_INDEX, "Screens",
                        [](engine::Scene& s) { s.CreateRoot("UI").Add<UIController>(); });
        scenes.Register(EngineConstants::START_LEVEL_INDEX, "Level", [](engine::Scene& s) { s.CreateRoot("Level"); });
        scenes.Register(EngineConstants::ENVIRONMENT_LEVEL_INDEX, "Environment",
                        [](engine::Scene& s) { s.CreateRoot("Street"); });
        Listen();
        RuntimeInit::Install();
        scenes.Load(EngineConstants::BOOTSTRAP_LEVEL_INDEX);
    }
    // The events are static and the handlers capture this, so they must not outlive the fixture.
    // Reset clears an event as a whole rather than one key at a time.
    ~LevelFlow() override {
        // These four share one type and fit into a loop; the events with parameters have types of
        // their own and are reset one by one.
        for (auto* e : {&ServicesEvents::OnDeInit, &ServicesEvents::OnSceneLoaded, &ServicesEvents::OnInit,
                        &ServicesEvents::OnApplicationLoaded}) {
            e->Reset();
        }
        ServicesEvents::OnStartGame.Reset();
        ServicesEvents::OnLevelStartedFirstTime.Reset();
        GameEvents::OnStartLevel.Reset();
        Storages::Reset();
        UIController::Reset();
    }

    // The numbers are the keys of the subscriptions. Subscribe is used where the handler takes no
    // arguments, SubscribeFull where it needs those of the event.
    void Listen() {
        ServicesEvents::OnDeInit.Subscribe(this, 1, [this] { order.push_back("DeInit"); });
        ServicesEvents::OnSceneLoaded.Subscribe(this, 2, [this] { order.push_back("SceneLoaded"); });
        ServicesEvents::OnInit.Subscribe(this, 3, [this] { order.push_back("Init"); });
        ServicesEvents::OnApplicationLoaded.Subscribe(this, 4, [this] { order.push_back("ApplicationLoaded"); });
        ServicesEvents::OnStartGame.SubscribeFull(this, 5, [this](const EventData&, bool initial) {
            order.push_back(initial ? "StartGame initial" : "StartGame");
        });
        ServicesEvents::OnLevelStartedFirstTime.SubscribeFull(
            this, 6, [this](int level) { order.push_back("FirstTime " + std::to_string(level)); });
        GameEvents::OnStartLevel.Subscribe(this, 7, [this] { order.push_back("StartLevel"); });
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    std::vector<std::string> order;
};

} // namespace

TEST_F(LevelFlow, FirstLoadNextDayAndRestartRaiseTheLifecycleInOrder) {
    // Twenty frames leave room for the chained loads to finish; the test fixes the order of the
    // events, not the frame in which each one comes.
    Step(20);
    // DeInit and SceneLoaded come twice on the way through the boot scenes before Init is raised.
    // ApplicationLoaded belongs to this first start alone and is absent from both later sequences.
    EXPECT_EQ(order, (std::vector<std::string>{"DeInit", "SceneLoaded", "DeInit", "SceneLoaded", "Init",
                                               "ApplicationLoaded", "FirstTime 1", "StartGame initial", "StartLevel"}));
    EXPECT_EQ(SceneService::Instance->CurrentBuildIndex(), EngineConstants::START_LEVEL_INDEX);
    // The environment is loaded beside the level, while the splash scene must be gone by now.
    EXPECT_NE(app.Scenes().GetByBuildIndex(EngineConstants::ENVIRONMENT_LEVEL_INDEX), nullptr);
    EXPECT_EQ(app.Scenes().GetByBuildIndex(EngineConstants::SPLASH_LEVEL_INDEX), nullptr);

    order.clear();
    GameService::Instance->LoadNextLevel();
    GameService::Instance->LoadNextLevel(); // a second request during the load is ignored
    Step(20);
    // Had the second request counted, the level would be 3.
    EXPECT_EQ(Storages::Get<GameStorage>().Data.Level, 2);
    // Level 2 has not been started before, so it is announced as a first time and the start is
    // marked initial.
    EXPECT_EQ(order, (std::vector<std::string>{"DeInit", "SceneLoaded", "Init", "FirstTime 2", "StartGame initial",
                                               "StartLevel"}));

    order.clear();
    // A restart stays on level 2, which is already stored as the last one started, so there is no
    // FirstTime entry and the start is not initial.
    GameService::Instance->Restart();
    Step(20);
    EXPECT_EQ(order, (std::vector<std::string>{"DeInit", "SceneLoaded", "Init", "StartGame", "StartLevel"}));
    EXPECT_NE(files->ReadText("GameStorage.json")->find("\"LastStartedLevel\":2"), std::string::npos);
}
