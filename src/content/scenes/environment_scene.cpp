#include "content/models/shop_room.h"
#include "content/scenes/scene_builders.h"
#include "content/templates/scenery.h"
#include "engine/scene/scene.h"

#include <utility>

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
    // The yard round the back corner is part of the street, tinted with it at dusk.
    engine::SceneObject& front = scenery::Put("Street", street.GetTransform(), Street());
    for (const auto& [name, side] :
         {std::pair{"Yard behind", YardSide::Back}, std::pair{"Yard beside", YardSide::Side}}) {
        engine::SceneObject& yard = scenery::Put(name, front.GetTransform(), YardBackdrop(side));
        scenery::Put("Houses", yard.GetTransform(), Yard(side));
    }
    Pavement(street.GetTransform());
}

} // namespace content
