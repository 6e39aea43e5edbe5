/*
 * Moves an upright capsule through the physics world by sweeping it, without forces, and reports
 * what it touched. Move works on a local copy of the capsule's centre: it tries the motion with a
 * step up, slides along obstacles, comes down again, and repeats the try level if the step ends on
 * no walkable ground. Only the final displacement reaches the transform, together with the
 * grounded state, flags and velocity. The setters store dimensions and call ShapeChanged, while
 * Move reads the fields afresh on each call.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_world_impl.h"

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
    PhysicsWorld* physics = app ? app->Module<PhysicsWorld>() : nullptr;
    // Without physics, or while inactive, the motion is applied whole and nothing blocks it.
    if (!physics || !IsActiveAndEnabled()) {
        GetTransform().Translate(motion);
        return CollisionFlags::None;
    }
    PhysicsWorld::Impl& w = *physics->_impl;
    w.Sync();
    Transform& transform = Owner().GetTransform();
    const float radius = std::max(0.01f, _radius);
    const float height = std::max(2 * radius, _height);
    const float skin = std::max(0.001f, _skinWidth);
    // Bullet measures a capsule's height between the centres of its end spheres, hence the
    // subtraction: radius 0.3 and height 1.8 give 1.2. Raising the height to two radii above keeps
    // this from going negative.
    btCapsuleShape capsule(radius, height - 2 * radius);
    const Quat rotation = transform.Rotation();
    const btQuaternion upright = btQuaternion::getIdentity();
    Vec3 center = transform.Position() + rotation * _center;
    const Vec3 start = center;
    const float cosLimit = std::cos(glm::radians(_slopeLimit));
    std::uint8_t flags = CollisionFlags::None;

    // Moves the capsule's centre by `delta` until the first blocking hit; returns its normal.
    auto sweep = [&](Vec3 delta) -> std::optional<Vec3> {
        const float length = glm::length(delta);
        if (length < 1e-6f) return std::nullopt;
        SweepCollector hit;
        hit.self = &transform;
        hit.direction = delta / length;
        w.world.convexSweepTest(&capsule, btTransform(upright, ToBt(center)),
                                btTransform(upright, ToBt(center + delta)), hit);
        if (!hit.hasHit()) {
            center += delta;
            return std::nullopt;
        }
        // Stops one skin width short of the contact so that the next sweep doesn't start touching
        // it. A 1 m sweep hit at fraction 0.5 with a skin of 0.01 travels 0.49; a hit closer than
        // the skin gives no travel, never a step back.
        const float travel = std::max(0.0f, hit.m_closestHitFraction * length - skin);
        center += delta / length * travel;
        return hit.normal;
    };

    const Vec3 horizontal(motion.x, 0, motion.z);
    const bool walking = glm::length(horizontal) > 1e-6f;
    bool grounded = false;

    // One try at the move: step up by `stepUp`, slide, then come down by what was lifted and by
    // any downward motion, probing a little further for ground.
    auto attempt = [&](float stepUp) {
        // Each try starts over from the original centre and flags, so a second one replaces the
        // first instead of adding to it.
        center = start;
        flags = CollisionFlags::None;
        grounded = false;
        float lifted = 0;
        if (stepUp > 0) {
            const Vec3 before = center;
            if (sweep(Up * stepUp)) flags |= CollisionFlags::Above;
            // Measured, not assumed, because a low ceiling can cut the lift short and only the
            // height really gained may be taken back.
            lifted = center.y - before.y;
        }
        if (motion.y > 0 && sweep(Up * motion.y)) flags |= CollisionFlags::Above;

        Vec3 remaining = horizontal;
        for (int i = 0; i < 4 && glm::length(remaining) > 1e-6f; ++i) {
            const Vec3 before = center;
            const auto normal = sweep(remaining);
            if (!normal) break;
            remaining -= center - before;
            // Slide along what was hit; a steep face is treated as upright so it is never climbed.
            Vec3 n = *normal;
            // The normal's y is the cosine of the slope: with a limit of 45 degrees cosLimit is
            // about 0.707, so a 60 degree face with y = 0.5 counts as a wall.
            const bool wall = n.y <= cosLimit;
            flags |= wall ? CollisionFlags::Sides : CollisionFlags::Below;
            if (wall) n.y = 0;
            if (glm::length(n) < 1e-6f) break;
            n = glm::normalize(n);
            // Removes the part that points into the surface. A remainder of (1, 0, 0) against the
            // normal (-0.6, 0, 0.8) becomes (0.64, 0, 0.48), which runs along it.
            remaining -= n * glm::dot(remaining, n);
            if (wall) remaining.y = 0;
        }

        const float down = lifted + std::max(0.0f, -motion.y);
        // A resting capsule hovers about one skin above the floor. With no descent and a skin of
        // 0.01, the probe of 0.02 still finds that floor and keeps the walker grounded.
        const float probe = down + 2 * skin;
        SweepCollector hit;
        hit.self = &transform;
        hit.direction = -Up;
        w.world.convexSweepTest(&capsule, btTransform(upright, ToBt(center)),
                                btTransform(upright, ToBt(center - Up * probe)), hit);
        if (!hit.hasHit()) {
            center -= Up * down;
            return lifted;
        }
        const float distance = hit.m_closestHitFraction * probe;
        center -= Up * std::min(down, std::max(0.0f, distance - skin));
        if (hit.normal.y > cosLimit) {
            grounded = true;
            flags |= CollisionFlags::Below;
        } else {
            flags |= CollisionFlags::Sides;
        }
        return lifted;
    };

    // A step is taken only onto walkable ground, judged under the capsule's axis (its rim may
    // rest on the step's edge); otherwise the move is made level, so steep slopes are not climbed.
    const float stepOffset = std::max(0.0f, _stepOffset);
    const float lifted = attempt(walking ? stepOffset : 0);
    if (lifted > 0 && !grounded) {
        RayCollector ground;
        ground.exclude = &transform;
        ground.triggers = QueryTriggers::Ignore;
        ground.from = center;
        // Reaches from the centre to a step height below the feet: height 1.8, step 0.3 and skin
        // 0.01 give 1.22.
        ground.to = center - Up * (height * 0.5f + stepOffset + 2 * skin);
        w.world.rayTest(ToBt(ground.from), ToBt(ground.to), ground);
        if (ground.closest && ground.closest->normal.y > cosLimit) {
            grounded = true;
            flags |= CollisionFlags::Below;
        } else {
            // Overwrites centre, flags and grounded with those of a move without the lift.
            attempt(0);
        }
    }

    // Applies the difference because `center` includes the rotated offset of the capsule from the
    // transform.
    transform.SetPosition(transform.Position() + (center - start));
    _grounded = grounded;
    _flags = flags;
    const float dt = Application::Current() ? Application::Current()->GetTime().deltaTime : 0;
    // Comes from the distance really covered, so a walker held by a wall shows less speed than it
    // asked for.
    _velocity = dt > 0 ? (center - start) / dt : Vec3(0);
    return flags;
}

ColliderShape CharacterController::Shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = _center,
            .radius = _radius,
            .height = std::max(_height, 2 * _radius),
            .direction = CapsuleDirection::Y};
}

} // namespace engine
