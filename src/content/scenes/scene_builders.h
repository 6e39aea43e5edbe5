#pragma once

namespace engine {
class Scene;
}

/// What each of the six scenes holds, built in code as an editor would have saved it.
namespace content {

/// The layer of solids that only the player's body meets: the shoppers' walkable mesh leaves it
/// out, so they walk through where the player is held back.
inline constexpr int PlayerOnlyLayer = 28;

/// The engine's first scene: the bootstrap, which shows the splash and loads the first level.
void BuildBootstrapScene(engine::Scene& scene);
/// What the player sees while the remote configuration is read.
void BuildSplashScene(engine::Scene& scene);
/// One object per game-wide service.
void BuildServicesScene(engine::Scene& scene);
/// The screen canvas with the screen controller, its screens and the loading cover.
void BuildScreensScene(engine::Scene& scene);
/// The shop, the same scene for every day.
void BuildLevelScene(engine::Scene& scene);
/// The street beyond the glass front.
void BuildEnvironmentScene(engine::Scene& scene);

} // namespace content
