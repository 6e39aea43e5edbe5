/*
 * Draws random points in a box collider and asks the physics world whether a given customer is in
 * that box. Both work from the collider cached on creation.
 */
#include "game/customers/customer_destination_area.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "game/customers/customer.h"

void CustomerDestinationArea::OnCreate() { _area = Get<engine::BoxCollider>(); }

engine::Vec3 CustomerDestinationArea::GeneratePoint() const {
    // Without a collider the area shrinks to its own position.
    if (!_area) return GetTransform().Position();
    const engine::Aabb bounds = _area->WorldBounds();
    const engine::Vec3 c = bounds.Center();
    const engine::Vec3 e = bounds.Extents();
    return {engine::Random::Range(c.x - e.x, c.x + e.x), engine::Random::Range(c.y - e.y, c.y + e.y),
            engine::Random::Range(c.z - e.z, c.z + e.z)};
}

// Passes half the size, so a side of 4 units reaches 2 each way from the centre. A collider counts
// only if it sits on the customer's own object, not on a child.
bool CustomerDestinationArea::CheckCustomerOverlap(const Customer& customer) const {
    if (!_area) return false;
    // The area's own size, unscaled, turned with the area: destination areas are never scaled.
    const auto found = engine::PhysicsWorld::Get().OverlapBox(_area->WorldBounds().Center(), _area->Size() * 0.5f,
                                                              GetTransform().Rotation(), _layerMask);
    for (const auto& collider : found) {
        if (collider && &collider->Owner() == &customer.Owner()) return true;
    }
    return false;
}
