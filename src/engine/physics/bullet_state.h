#pragma once

// Private to the physics module: the Bullet objects behind colliders and bodies.

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;
class Rigidbody;

namespace physics_detail {

struct BodyState;

/// What a Bullet collision object stands for; stored in its user index.
enum ObjectKind : int { NotOurs = 0, ColliderObject = 1, BodyObject = 2 };

struct ColliderState {
    Collider* collider = nullptr;
    std::uint32_t id = 0;
    std::unique_ptr<btCollisionShape> shape;
    /// Its own collision object, when it is not part of a body's compound.
    std::unique_ptr<btCollisionObject> object;
    BodyState* body = nullptr;     ///< The body whose compound holds this collider's shape.
    Rigidbody* attached = nullptr; ///< The body it moves with (also for triggers below a body).
    btTransform localInBody = btTransform::getIdentity();
    Vec3 builtScale{1};
    std::uint64_t syncedVersion = 0;
    bool dirty = true; ///< Shape or membership must be rebuilt.
    bool inWorld = false;
    bool moved = true; ///< Its place changed since the last trigger pass.
};

struct BodyState {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> members;
    std::uint64_t syncedVersion = 0;
    btVector3 before{0, 0, 0}; ///< Where the body was before the step.
    bool dirty = true;
    bool inWorld = false;
    bool moved = true;
};

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

} // namespace physics_detail
} // namespace engine
