/*
 * Moves the splash out of its own scene if need be, then runs one routine that drives both the bar
 * and the fade from unscaled frame time. The wait and the fade share ShowProgress, so the bar
 * carries on from 90% without a jump. While LevelReady stays false the routine keeps waiting, with
 * no time limit.
 */
#include "content/scenes/splash_screen.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "game/screens/transition_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {

void SplashScreen::OnFirstFrame() {
    engine::SceneManager& scenes = engine::Application::Get().Scenes();
    engine::Scene* keep = scenes.GetByBuildIndex(EngineConstants::BOOTSTRAP_LEVEL_INDEX);
    if (keep && !Owner().Parent() && &Owner().GetScene() != keep) scenes.MoveToScene(Owner(), *keep);
    StartRoutine(Hold());
}

bool SplashScreen::LevelReady() {
    // A missing service, or one of another type, counts as not ready.
    const auto* scenes = dynamic_cast<const SceneService*>(SceneService::Instance);
    return scenes && scenes->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX && !scenes->Loading();
}

void SplashScreen::ShowProgress(float value) {
    if (bar) bar->SetValue(value);
    if (percent) percent->SetText("Loading... " + std::to_string(static_cast<int>(std::round(value * 100))) + "%");
}

engine::Routine SplashScreen::Hold() {
    const engine::Time& time = GetTime();
    float elapsed = 0;
    ShowProgress(0);
    while (elapsed < MIN_SECONDS || !LevelReady()) {
        co_await engine::NextFrame();
        elapsed += time.unscaledDeltaTime;
        ShowProgress(std::min(elapsed / MIN_SECONDS, 1.0f) * CREEP);
    }
    for (float t = 0; t < FADE_SECONDS;) {
        co_await engine::NextFrame();
        t += time.unscaledDeltaTime;
        const float k = std::min(t / FADE_SECONDS, 1.0f);
        // The doubled k fills the bar in the first half of the fade: at 0.15 s it reads 100% while
        // alpha is 0.5.
        ShowProgress(CREEP + (1 - CREEP) * std::min(k * 2, 1.0f));
        if (group) group->alpha = 1 - k;
    }
    engine::Destroy(Owner());
}

} // namespace content
