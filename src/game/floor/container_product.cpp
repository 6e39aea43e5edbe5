/*
 * Sends a product along an arc to a pose captured by value, so the goal stays fixed even if its
 * source moves during the flight.
 */
#include "game/floor/container_product.h"

#include "game/floor/arc_motion.h"

void ContainerProduct::MoveToPlace(engine::Vec3 destination, engine::Quat rotation, float duration, float arcHeight,
                                   std::function<void()> callback) {
    ArcMotion::Run(
        *this, GetTransform(),
        [destination, rotation](engine::Vec3& p, engine::Quat& r) {
            p = destination;
            r = rotation;
        },
        duration, arcHeight, std::move(callback));
}
