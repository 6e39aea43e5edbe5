#include "content/models/shop_room.h"
#include "content/scenes/scene_builders.h"
#include "content/templates/scenery.h"
#include "engine/scene/scene.h"

namespace content {

namespace {

/// The pavement in front of the shop, as far as the passers-by walk, so that the one navigation
/// bake reaches the door's outside and the street line.
void Pavement(engine::Transform& street) {
    constexpr float LENGTH = 30; ///< Metres along the shop front, both ends beyond the passers-by's.
    constexpr float DEPTH = 3;   ///< Metres from the glass front towards the road.
    scenery::SolidBox("Pavement", street, {0, -0.05f, ShopDepth / 2 + DEPTH / 2}, {LENGTH, 0.1f, DEPTH});
}

} // namespace

void BuildEnvironmentScene(engine::Scene& scene) {
    engine::SceneObject& street = scene.CreateRoot("Environment");
    scenery::Put("Street", street.GetTransform(), Street());
    Pavement(street.GetTransform());
}

} // namespace content
