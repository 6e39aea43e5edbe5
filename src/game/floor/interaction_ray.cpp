#include "game/floor/interaction_ray.h"

#include "engine/graphics/camera.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

engine::SceneObject* InteractionRayTarget(engine::Vec2 screenPoint, float range, std::uint32_t layerMask) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // Trigger volumes sense the player's body; a touch passes through them to what is behind.
    const auto hit =
        engine::PhysicsWorld::Get().Raycast(ray.origin, ray.direction, range, layerMask, engine::QueryTriggers::Ignore);
    if (!hit || !hit->collider) return nullptr;
    if (const auto body = hit->AttachedRigidbody()) return &body->Owner();
    return &hit->collider->Owner();
}

std::vector<engine::SceneObject*> InteractionRayTargets(engine::Vec2 screenPoint, float range,
                                                        std::uint32_t layerMask) {
    std::vector<engine::SceneObject*> targets;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return targets;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    for (const auto& hit : engine::PhysicsWorld::Get().RaycastAll(ray.origin, ray.direction, range, layerMask,
                                                                  engine::QueryTriggers::Ignore)) {
        if (!hit.collider) continue;
        const auto body = hit.AttachedRigidbody();
        targets.push_back(body ? &body->Owner() : &hit.collider->Owner());
    }
    return targets;
}
