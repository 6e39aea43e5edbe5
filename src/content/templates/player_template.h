#pragma once

#include "content/models/model.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace content {

/// The player as it stands in the level: the body that walks (tagged "Player"), the pivot at eye
/// height that pitches, the eye the cameras follow, and the hands that carry boxes. The real
/// camera is the scene's "Main Camera", which follows the live virtual camera.
engine::SceneObject& BuildPlayer(engine::Scene& scene, const Place& start);

} // namespace content
