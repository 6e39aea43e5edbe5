/*
 * Swaps the current scene through nested routines: Load runs Prepare to completion, loads the new
 * scene, then runs SetUp to completion. The current index and name are the shared state; Prepare
 * resets the index to -1 after unloading, and SetUp sets both before it announces the scene. The
 * public overloads differ in whether they start the routine or hand it back.
 */
#include "game/framework/services/scene_service.h"

#include "engine/scene/application.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/bootstrap.h"
#include "game/framework/services/game_service.h"
#include "game/screens/transition_controller.h"
#include "game/screens/ui_controller.h"

namespace {

constexpr float FADE_SECONDS = 0.25f;

// Null while no screen controller exists; callers then go on without a fade.
ITransitionController* Transition() { return UIController::Instance ? UIController::Instance->Transition() : nullptr; }

engine::SceneManager& Scenes() { return engine::Application::Get().Scenes(); }

} // namespace

void SceneService::OnCreate() { Instance = this; }

void SceneService::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SceneService::OnFirstFrame() {
    // With a bootstrap present, the current scene is not taken over or announced here.
    if (Bootstrap::Instance) return;
    // The level scene was started by itself: it is the current scene.
    if (const engine::Scene* active = Scenes().ActiveScene()) _currentBuildIndex = active->BuildIndex();
    ServicesEvents::SceneLoaded();
}

int SceneService::Count() const { return Scenes().SceneCountInBuild(); }

void SceneService::OvverideCurrentScene(const std::string& sceneName, int buildIndex) {
    _currentSceneName = sceneName;
    _currentBuildIndex = buildIndex;
}

int SceneService::IndexOf(const std::string& sceneName) const {
    for (int i = 0; i < Scenes().SceneCountInBuild(); ++i) {
        if (Scenes().NameOf(i) == sceneName) return i;
    }
    // -1 also fails the range check in Load, so an unknown name ends like a bad index.
    return -1;
}

void SceneService::LoadSceneRoutine(int buildIndex, bool init) { StartRoutine(LoadScene(buildIndex, init, false)); }

void SceneService::LoadSceneRoutine(const std::string& sceneName, bool init) {
    StartRoutine(LoadScene(sceneName, init, false));
}

engine::Routine SceneService::LoadScene(int buildIndex, bool init, bool withoutTransition) {
    return Load(buildIndex, {}, init, withoutTransition);
}

engine::Routine SceneService::LoadScene(std::string sceneName, bool init, bool withoutTransition) {
    // The -1 is a placeholder: Load resolves a non-empty name through IndexOf and ignores the
    // index.
    return Load(-1, std::move(sceneName), init, withoutTransition);
}

engine::Routine SceneService::Prepare(bool withoutTransition) {
    if (ITransitionController* transition = withoutTransition ? nullptr : Transition()) {
        auto cover = transition->Show(true, FADE_SECONDS);
        co_await std::move(cover);
    }
    // The game is ended while the old scene is still loaded, before the unload below begins.
    if (IGameService* game = GameService::Instance) game->DeInit();
    if (_currentBuildIndex != -1) {
        const auto unload = Scenes().UnloadAsync(_currentBuildIndex);
        // The wait captures a plain pointer; the local handle stays in the routine's frame and
        // keeps the load record reachable until done is set.
        engine::SceneLoad* pending = unload.get();
        auto unloaded = engine::Until([pending] { return pending->done; });
        co_await std::move(unloaded);
        _currentBuildIndex = -1;
    }
}

engine::Routine SceneService::SetUp(int buildIndex, std::string sceneName, bool init, bool withoutTransition) {
    // Both fields are written before SceneLoaded, so its listeners already read the new scene from
    // this service; the game is initialised only after them.
    _currentBuildIndex = buildIndex;
    _currentSceneName = std::move(sceneName);
    ServicesEvents::SceneLoaded();
    if (IGameService* game = GameService::Instance; init && game) game->Init();
    if (ITransitionController* transition = withoutTransition ? nullptr : Transition()) {
        auto uncover = transition->Show(false, FADE_SECONDS);
        co_await std::move(uncover);
    }
}

engine::Routine SceneService::Load(int buildIndex, std::string sceneName, bool init, bool withoutTransition) {
    _loading = true;
    const engine::RoutineHandle preparing = StartRoutine(Prepare(withoutTransition));
    co_await engine::Completion(preparing);

    const int index = sceneName.empty() ? buildIndex : IndexOf(sceneName);
    // The cover from Prepare is still up here, so this exit has to lift it itself, as SetUp is
    // never reached. For example, with 3 scenes in the build an index of 3 ends here.
    if (index < 0 || index >= Scenes().SceneCountInBuild() || !Scenes().IsInBuild(index)) {
        if (ITransitionController* transition = withoutTransition ? nullptr : Transition()) {
            auto uncover = transition->Show(false, FADE_SECONDS);
            co_await std::move(uncover);
        }
        _loading = false;
        co_return;
    }
    const auto load = Scenes().LoadAsync(index, true);
    engine::SceneLoad* pending = load.get();
    auto loaded = engine::Until([pending] { return pending->done; });
    co_await std::move(loaded);
    engine::Scene* scene = Scenes().GetByBuildIndex(index);
    // The new scene is made active before SetUp runs, so SceneLoaded listeners and the game's Init
    // find it as the active one.
    if (scene) Scenes().SetActiveScene(*scene);

    const engine::RoutineHandle settingUp =
        StartRoutine(SetUp(index, scene ? scene->Name() : sceneName, init, withoutTransition));
    co_await engine::Completion(settingUp);
    _loading = false;
}
