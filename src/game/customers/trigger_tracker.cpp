/*
 * Turns physics contacts into game events: entering a trigger raises one callback for a
 * destination area and one for a till, or both if the object has both, while CheckIntersection
 * tests a customer against one object on demand.
 */
#include "game/customers/trigger_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "game/customers/customer.h"
#include "game/customers/customer_destination_area.h"
#include "game/till/checkout_controller.h"

void TriggerTracker::OnTriggerEnter(engine::Collider& other) {
    if (const engine::Ref<CustomerDestinationArea> area = other.Owner().Get<CustomerDestinationArea>()) {
        OnProductPointReached.Invoke(*area);
    }
    if (const engine::Ref<CheckoutController> till = other.Owner().Get<CheckoutController>()) {
        OnPayBoxReached.Invoke(*till);
    }
}

bool TriggerTracker::CheckIntersection(const Customer& customer, const engine::SceneObject& object) {
    const engine::Ref<engine::CapsuleCollider> capsule = customer.Owner().Get<engine::CapsuleCollider>();
    if (!capsule) return false;
    const engine::Vec3 centre = capsule->WorldBounds().Center();
    // The lower end lies a full height below the centre, so a capsule 2 m tall centred at 1 m is
    // tested from 1 m down to -1 m.
    const engine::Vec3 bottom = centre - engine::Up * capsule->Height();
    for (const auto& found : engine::PhysicsWorld::Get().OverlapCapsule(centre, bottom, capsule->Radius())) {
        if (found && &found->Owner() == &object) return true;
    }
    return false;
}
