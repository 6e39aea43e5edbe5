#include "game/floor/interaction_ray.h"

#include "engine/graphics/camera.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "game/floor/i_tapable.h"

namespace {
/// The object a hit stands for: its collider's body's, when the collider has one.
engine::SceneObject* TargetOf(const engine::RaycastHit& hit) {
    if (!hit.collider) return nullptr;
    if (const auto body = hit.AttachedRigidbody()) return &body->Owner();
    return &hit.collider->Owner();
}
} // namespace

engine::SceneObject* InteractionRayTarget(engine::Vec2 screenPoint, float range, std::uint32_t layerMask) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // Trigger volumes sense the player's body; a touch passes through them to what is behind.
    const auto hit =
        engine::PhysicsWorld::Get().Raycast(ray.origin, ray.direction, range, layerMask, engine::QueryTriggers::Ignore);
    return hit ? TargetOf(*hit) : nullptr;
}

std::vector<engine::SceneObject*> InteractionRayTargets(engine::Vec2 screenPoint, float range,
                                                        std::uint32_t layerMask) {
    std::vector<engine::SceneObject*> targets;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return targets;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    for (const auto& hit : engine::PhysicsWorld::Get().RaycastAll(ray.origin, ray.direction, range, layerMask,
                                                                  engine::QueryTriggers::Ignore)) {
        if (engine::SceneObject* target = TargetOf(hit)) targets.push_back(target);
    }
    return targets;
}

IHoldable* HoldableAt(engine::Vec2 screenPoint, float range, std::uint32_t layerMask) {
    // A hold passes over what takes only taps: the price tag on a shelf's lip lies over the shelf
    // below it as seen from above. Anything else in the way stops it.
    for (engine::SceneObject* target : InteractionRayTargets(screenPoint, range, layerMask)) {
        if (IHoldable* holdable = FindOn<IHoldable>(target)) return holdable;
        if (!FindOn<ITapable>(target)) return nullptr;
    }
    return nullptr;
}
