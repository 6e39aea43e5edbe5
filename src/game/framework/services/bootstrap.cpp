/*
 * Starts the application in two steps. RuntimeInit::Install waits for the first scene, then brings
 * in the others and runs the managers' start. Bootstrap's routine then loads the splash, waits for
 * the remote service and has GameService load the level, raising OnApplicationLoaded at its end.
 */
#include "game/framework/services/bootstrap.h"

#include "engine/scene/application.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/scene_service.h"
#include "game/publisher/managers_controller.h"
#include "game/publisher/remote_service.h"

void Bootstrap::OnCreate() {
    GameEventsListener::OnCreate();
    Instance = this;
    // Kept for the whole run; a later run in the same process starts without it.
    engine::Application::AtEnd([] { Instance = nullptr; });
}

void Bootstrap::OnFirstFrame() { StartRoutine(ShowSplash()); }

engine::Routine Bootstrap::ShowSplash() {
    if (ISceneService* scenes = SceneService::Instance) {
        auto splash = scenes->LoadScene(EngineConstants::SPLASH_LEVEL_INDEX, false, true);
        co_await std::move(splash);
    }
    // Looks Instance up at each poll, so the service may appear after the wait has begun.
    auto remoteReady = engine::Until([] {
        const Drovi::Remote::IRemoteService* remote = Drovi::Remote::RemoteService::Instance;
        return remote && remote->Inited();
    });
    co_await std::move(remoteReady);
    // Set before the level load starts, so code that runs during the load already reads true.
    _splashScreenShown = true;
    if (IGameService* game = GameService::Instance)
        game->LoadGameLevel([] { ServicesEvents::OnApplicationLoaded.Invoke(); });
}

void RuntimeInit::Install() {
    engine::SceneManager& scenes = engine::Application::Get().Scenes();
    auto done = std::make_shared<bool>(false);
    scenes.sceneLoaded += [done](engine::Scene&) {
        if (*done) return;
        *done = true;
        Init();
        Drovi::Managers::ManagersController::LoadMethod();
    };
}

void RuntimeInit::Init() {
    engine::SceneManager& scenes = engine::Application::Get().Scenes();
    scenes.Load(EngineConstants::SERVICES_LEVEL_INDEX, true);
    scenes.Load(EngineConstants::UI_LEVEL_INDEX, true);
    scenes.LoadAsync(EngineConstants::ENVIRONMENT_LEVEL_INDEX, true);
}
