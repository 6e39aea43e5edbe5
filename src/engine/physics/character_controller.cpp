#include "engine/physics/character_controller.h"

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CharacterController::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    _height = std::abs(height);
    ShapeChanged();
}

std::uint8_t CharacterController::Move(Vec3 motion) {
    Application* app = Application::Current();
    PhysicsWorld* world = app ? app->Module<PhysicsWorld>() : nullptr;
    if (!world || !IsActiveAndEnabled()) {
        GetTransform().Translate(motion);
        return CollisionFlags::None;
    }
    return world->MoveCharacter(*this, motion);
}

ColliderShape CharacterController::Shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = _center,
            .radius = _radius,
            .height = std::max(_height, 2 * _radius),
            .direction = CapsuleDirection::Y};
}

} // namespace engine
