/*
 * Pairs each build index with a scene name and the function that fills the scene. Other code finds
 * scenes by these indices: StartGame loads the bootstrap by its index, and the level builder looks
 * up the environment's to reach the street.
 */
#include "content/scenes/scene_list.h"

#include "content/scenes/scene_builders.h"
#include "engine/scene/scene.h"
#include "game/framework/services/engine_constants.h"

namespace content {

void InstallScenes(engine::SceneManager& scenes) {
    scenes.Register(EngineConstants::BOOTSTRAP_LEVEL_INDEX, "Bootstrap", BuildBootstrapScene);
    scenes.Register(EngineConstants::SPLASH_LEVEL_INDEX, "Splash", BuildSplashScene);
    scenes.Register(EngineConstants::SERVICES_LEVEL_INDEX, "Services", BuildServicesScene);
    scenes.Register(EngineConstants::UI_LEVEL_INDEX, "UI", BuildScreensScene);
    scenes.Register(EngineConstants::START_LEVEL_INDEX, "Level", BuildLevelScene);
    scenes.Register(EngineConstants::ENVIRONMENT_LEVEL_INDEX, "Environment", BuildEnvironmentScene);
}

} // namespace content
