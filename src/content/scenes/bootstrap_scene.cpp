/*
 * Gives the starting scene one root object, which carries the Bootstrap component.
 */
#include "content/scenes/scene_builders.h"
#include "engine/scene/scene.h"
#include "game/framework/services/bootstrap.h"

namespace content {

void BuildBootstrapScene(engine::Scene& scene) { scene.CreateRoot("Bootstrap").Add<Bootstrap>(); }

} // namespace content
