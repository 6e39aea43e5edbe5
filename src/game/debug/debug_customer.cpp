/*
 * Turns a screen press into a walking order: the press point becomes a ray from the main camera,
 * and the point it hits becomes the agent's destination.
 */
#include "game/debug/debug_customer.h"

#include "engine/graphics/camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics_world.h"
#include "game/framework/services/input_service.h"

#include <limits>

void DebugCustomer::OnFirstFrame() {
    if (IInputService* input = InputService::Instance) {
        input->OnPressed.Add({this, &DebugCustomer::Pressed});
        _subscribed = true;
    }
}

void DebugCustomer::OnDestroy() {
    // Set only when an input service was there to subscribe to, so there is nothing to remove
    // otherwise.
    if (!_subscribed) return;
    if (IInputService* input = InputService::Instance) input->OnPressed.Remove({this, &DebugCustomer::Pressed});
}

void DebugCustomer::Pressed(engine::Vec2 point) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !_navmeshAgent) return;
    const engine::Ray ray = camera->ScreenPointToRay(point);
    const auto hit = engine::PhysicsWorld::Get().Raycast(ray.origin, ray.direction,
                                                         std::numeric_limits<float>::infinity(), _layerMask);
    // A ray that hits nothing leaves the agent's current destination alone.
    if (hit) _navmeshAgent->SetDestination(hit->point);
}
