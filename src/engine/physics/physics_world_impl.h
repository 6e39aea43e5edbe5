/*
 * Holds the Bullet world, the records of registered colliders and bodies, and the helpers that
 * queries and sweeps share. A solid collider under a body becomes a child of that body's compound
 * shape; triggers, controllers and colliders without a body get a collision object of their own.
 * Flush rebuilds this structure when it is dirty, and Sync runs it first, then copies in
 * transforms whose version changed. Whatever moved carries a `moved` flag up to TriggerPass, which
 * retests just those objects, compares the new pairs with the old and leaves events for
 * DeliverEvents.
 */
#pragma once

// Private to the physics module: the world's Bullet objects and the helpers its parts share.

#include "engine/physics/bullet_state.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

namespace physics_detail {

/// Broadphase groups. Triggers and controllers take no part in the solver's pairs; the world's
/// own trigger pass and the controller's sweeps find them.
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
// The first bit above Bullet's own named filter groups, which end at 32.
inline constexpr int kTriggerGroup = 64;
inline constexpr float kFriction = 0.6f;
inline constexpr float kRestitution = 0.4f;
/// Rays longer than this are cut short: the shop is a few metres across.
inline constexpr float kLongestRay = 10000.0f;

// RebuildShape stores the collider in the shape's user pointer. Shapes made for a query have none
// and give null.
inline Collider* ColliderOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

/// The collider a ray hit: the object's own shape, or the compound child that was hit.
inline Collider* ColliderOfHit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // For a compound, Bullet reports the child's index in m_triangleIndex. Without a usable
        // index the result is null, which Accepts turns down.
        if (!info || info->m_triangleIndex < 0 || info->m_triangleIndex >= compound->getNumChildShapes())
            return nullptr;
        return ColliderOfShape(compound->getChildShape(info->m_triangleIndex));
    }
    return ColliderOfShape(shape);
}

// Null is refused, so callers can pass the result of a shape lookup straight in. A mask of 0
// accepts nothing.
inline bool Accepts(const Collider* c, std::uint32_t mask, QueryTriggers triggers) {
    if (!c) return false;
    if (triggers == QueryTriggers::Ignore && c->IsTrigger()) return false;
    return (Layers::Bit(c->Layer()) & mask) != 0;
}

inline btTransform MakeTransform(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

/// The shortest rotation that turns `from` onto `to` (both unit length).
inline Quat RotationBetween(Vec3 from, Vec3 to) {
    // 1 + cos and the cross product form a quaternion of half the angle once normalised. Turning y
    // onto x gives d = 0 and cross (0, 0, -1), a quarter turn around -z. Near opposite directions
    // both parts vanish, so that case is set by hand; its turn around x suits a `from` at right
    // angles to x, such as Up.
    const float d = glm::dot(from, to);
    if (d < -0.99999f) return Quat(0, 1, 0, 0); // half a turn around x: y onto -y
    const Vec3 c = glm::cross(from, to);
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

/// The collider's rigid frame in the world (centre applied) and the scale of its object.
inline btTransform ColliderFrame(const Collider& c, Vec3& scaleOut) {
    // A Bullet transform carries no scale, so the scale is returned separately and goes into the
    // shape through MakeShape. Body members, free colliders and Sync take their frames from here,
    // which keeps them in agreement.
    const Transform& t = c.Owner().GetTransform();
    scaleOut = glm::abs(t.LossyScale());
    const Quat rotation = t.Rotation();
    return MakeTransform(t.Position() + rotation * (c.Shape().center * scaleOut), rotation);
}

inline std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, Vec3 scale) {
    std::unique_ptr<btCollisionShape> shape;
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        // Extents are held at 1 mm or more, so a flat or zero-scaled box still gives Bullet a
        // volume.
        const Vec3 half = glm::max(s.size * scale * 0.5f, Vec3(0.001f));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin is held to a fifth of the smallest half extent so that it cannot swallow a
        // thin box: half extents of 0.05 give 0.01, and from 0.2 up it stays at 0.04.
        box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
        shape = std::move(box);
        break;
    }
    case ColliderShape::Kind::Sphere:
        shape = std::make_unique<btSphereShape>(std::max(0.001f, s.radius * std::max({scale.x, scale.y, scale.z})));
        break;
    case ColliderShape::Kind::Capsule: {
        // Length follows the scale along the capsule's axis and radius the larger of the two
        // across it. An x capsule at scale (3, 1, 2) gets three times the height and twice the
        // radius.
        float axis = scale.y;
        float across = std::max(scale.x, scale.z);
        if (s.direction == CapsuleDirection::X) axis = scale.x, across = std::max(scale.y, scale.z);
        if (s.direction == CapsuleDirection::Z) axis = scale.z, across = std::max(scale.x, scale.y);
        const float radius = std::max(0.001f, s.radius * across);
        // Bullet counts the cylinder alone, without caps: radius 0.5 and height 2 give 1. A height
        // shorter than both caps gives 0, a ball.
        const float cylinder = std::max(0.0f, s.height * axis - 2 * radius);
        if (s.direction == CapsuleDirection::X) shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        if (s.direction == CapsuleDirection::Y) shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        if (s.direction == CapsuleDirection::Z) shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        break;
    }
    }
    return shape;
}

// Gathers the objects whose bounds meet a box. This is only the coarse filter; the callers run the
// exact contact test on the list once the broadphase walk is over. `out` must be set before use.
struct CandidateCollector final : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object && object->getUserIndex() != physics_detail::NotOurs) out->push_back(object);
        return true;
    }
};

/// Collects the pairs of colliders whose shapes touch or overlap (distance <= 0).
struct TouchCollector final : btCollisionWorld::ContactResultCallback {
    using Sink = void (*)(void* context, Collider* a, Collider* b);
    // Both must be set before a test, as the sink is called unchecked. It runs once per contact
    // point, so the same pair can arrive several times and the receivers remove duplicates. For a
    // compound, the wrapper's shape is the touching child, which leads to the right collider.
    Sink sink = nullptr;
    void* context = nullptr;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int /*partId0*/, int /*index0*/,
                             const btCollisionObjectWrapper* w1, int /*partId1*/, int /*index1*/) override {
        if (cp.getDistance() <= 0)
            sink(context, ColliderOfShape(w0->getCollisionShape()), ColliderOfShape(w1->getCollisionShape()));
        return 0;
    }
};

/// Whether a collider belongs to `self`'s object or one below it.
inline bool IsOwn(const Transform* self, const Collider* c) {
    // Null counts as own, so a hit without a collider is ignored rather than blocking.
    if (!c) return true;
    const Transform& t = c->Owner().GetTransform();
    return &t == self || t.IsChildOf(*self);
}

// Filters ray hits by layer, trigger setting and excluded object, and keeps either the nearest or,
// with `all`, every accepted one. `from` and `to` must match the ends given to rayTest, since
// points and distances are computed from them; `hits` must be set when `all` is.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    const Transform* exclude = nullptr; ///< Colliders of this object and below are not seen.
    std::uint32_t mask = Layers::All;
    QueryTriggers triggers = QueryTriggers::Collide;
    bool all = false;
    Vec3 from{0};
    Vec3 to{0};
    std::vector<RaycastHit>* hits = nullptr;
    std::optional<RaycastHit> closest;

    // Replaces Bullet's group and mask check. Triggers are added with a mask of 0 and would be
    // invisible to rays under the default check.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object && object->getUserIndex() != physics_detail::NotOurs;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Rejected hits return the current fraction unchanged, so the ray keeps its length and
        // still finds what lies behind.
        Collider* c = ColliderOfHit(r.m_collisionObject, r.m_localShapeInfo);
        // A ray that starts inside or on a collider does not see it.
        if (!Accepts(c, mask, triggers) || r.m_hitFraction <= 1e-6f) return m_closestHitFraction;
        if (exclude && IsOwn(exclude, c)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The fraction runs from 0 to 1 along the ray: on a 10 m ray, 0.25 means a distance of 2.5
        // m.
        RaycastHit hit{.collider = Ref<Collider>(c),
                       .point = from + (to - from) * r.m_hitFraction,
                       .normal = glm::normalize(FromBt(n)),
                       .distance = glm::length(to - from) * r.m_hitFraction};
        if (all) {
            hits->push_back(std::move(hit));
            return m_closestHitFraction;
        }
        // Shortening the ray to this hit makes Bullet skip anything farther, so the last hit
        // stored is the nearest.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        closest = std::move(hit);
        return r.m_hitFraction;
    }
};

/// The nearest blocking hit of a swept capsule, for the character controller.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    // `self` and a unit-length `direction` must be set before the sweep: needsCollision
    // dereferences the one, and the threshold in addSingleResult is measured against the other.
    const Transform* self = nullptr;
    Vec3 direction{0};
    Vec3 normal{0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object || object->getUserIndex() == physics_detail::NotOurs) return false;
        // The user index tells which record the user pointer holds, so it has to be read before
        // the cast. A body is accepted or refused whole by its object; it needs no trigger test
        // because triggers never join a compound.
        if (object->getUserIndex() == physics_detail::ColliderObject) {
            const auto* state = static_cast<const ColliderState*>(object->getUserPointer());
            return !state->collider->IsTrigger() && !IsOwn(self, state->collider);
        }
        const auto* body = static_cast<const BodyState*>(object->getUserPointer());
        const Transform& t = body->rigidbody->Owner().GetTransform();
        return &t != self && !t.IsChildOf(*self);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 nb = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const Vec3 n = FromBt(nb);
        // Touching something while moving away from it, or along it, does not block.
        if (glm::dot(n, direction) > -1e-3f) return m_closestHitFraction;
        // The fraction starts at 1, so a touch exactly at the end of the sweep does not count.
        // Lowering it is also what makes hasHit() true.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = glm::normalize(n);
        return r.m_hitFraction;
    }
};

} // namespace physics_detail

using physics_detail::Accepts;
using physics_detail::BodyState;
using physics_detail::CandidateCollector;
using physics_detail::ColliderFrame;
using physics_detail::ColliderOfHit;
using physics_detail::ColliderOfShape;
using physics_detail::ColliderState;
using physics_detail::FromBt;
using physics_detail::IsOwn;
using physics_detail::kFriction;
using physics_detail::kLongestRay;
using physics_detail::kRestitution;
using physics_detail::kStaticGroup;
using physics_detail::kTriggerGroup;
using physics_detail::MakeShape;
using physics_detail::MakeTransform;
using physics_detail::RayCollector;
using physics_detail::RotationBetween;
using physics_detail::SweepCollector;
using physics_detail::ToBt;
using physics_detail::TouchCollector;

// The world's state. Records are held by unique_ptr, so the raw `_state` pointers in components
// and the user pointers in Bullet objects stay valid while the vectors grow.
struct PhysicsWorld::Impl {
    // Compared by key alone, which is the same for both orders of a pair. The pointers are not
    // owning; Unregister erases a collider's pairs before its state goes.
    struct Pair {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        bool operator<(const Pair& o) const { return key < o.key; }
        bool operator==(const Pair& o) const { return key == o.key; }
    };
    // Holds references instead of raw pointers because a hook run for one event may destroy a
    // collider named in a later one.
    struct Event {
        Ref<Collider> a;
        Ref<Collider> b;
        bool enter;
    };

    // Each Bullet part is handed the ones before it, so this order of declaration is needed for
    // construction, and the reverse order destroys the world first.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<std::unique_ptr<BodyState>> bodies;
    // Counts up and is not reused here, so a collider that registers again gets a new id and
    // cannot be mistaken for its former self.
    std::uint32_t nextId = 1;
    bool structureDirty = false;

    std::vector<Pair> pairs; ///< Overlaps as of the last trigger pass, sorted by key.
    // Working lists kept between calls to reuse their memory. `next` is filled by a trigger pass
    // and then swapped with `pairs`.
    std::vector<Pair> next;
    std::vector<Event> events;
    std::vector<btCollisionObject*> candidates;
    std::vector<Ref<Collider>> overlapScratch;

    Impl() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Only moving bodies need their bounds refreshed each step; moved colliders are refreshed
        // when their transforms are taken in.
        world.setForceUpdateAllAabbs(false);
    }

    // The records are destroyed before the Bullet world because they are declared after it, so the
    // objects must leave the world here. Clearing `_state` lets components outlive the world: a
    // later Unregister or MarkChanged returns at once.
    ~Impl() {
        for (auto& c : colliders) {
            if (c->inWorld) world.removeCollisionObject(c->object.get());
            c->collider->_state = nullptr;
        }
        for (auto& b : bodies) {
            if (b->inWorld) world.removeRigidBody(b->body.get());
            b->rigidbody->_state = nullptr;
        }
    }

    static ColliderState* StateOf(Collider& c) { return c._state; }
    static BodyState* StateOf(Rigidbody& b) { return b._state; }

    // Structure ------------------------------------------------------------------------------

    void RemoveOwnObject(ColliderState& s) {
        // Does nothing for a collider that is part of a body, whose inWorld is false.
        if (s.inWorld) world.removeCollisionObject(s.object.get());
        s.inWorld = false;
    }

    void AddOwnObject(ColliderState& s) {
        // Needs `s.shape` to be built already, so Flush calls RebuildShape first. An existing
        // Bullet object is reused and all its settings are written again.
        Vec3 scale;
        const btTransform frame = ColliderFrame(*s.collider, scale);
        if (!s.object) s.object = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *s.object;
        o.setCollisionShape(s.shape.get());
        o.setWorldTransform(frame);
        o.setUserIndex(physics_detail::ColliderObject);
        o.setUserPointer(&s);
        o.setFriction(kFriction);
        o.setRestitution(kRestitution);
        const bool controller = dynamic_cast<CharacterController*>(s.collider) != nullptr;
        // Static colliders pair with everything but one another, since neither can move the other.
        int group = kStaticGroup;
        int mask = btBroadphaseProxy::AllFilter ^ kStaticGroup;
        if (s.collider->IsTrigger()) {
            o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            // The empty mask keeps triggers out of the solver's pairs. TestMoved and the queries
            // still find them because the broadphase box test ignores groups.
            group = kTriggerGroup;
            mask = 0;
        } else if (controller) {
            // Dynamic bodies bump into the walker; it moves only by its sweeps.
            o.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            // A kinematic object that fell asleep would stop affecting the bodies resting against
            // it.
            o.setActivationState(DISABLE_DEACTIVATION);
            group = btBroadphaseProxy::KinematicFilter;
            mask = btBroadphaseProxy::DefaultFilter;
        } else {
            o.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        }
        world.addCollisionObject(&o, group, mask);
        s.inWorld = true;
        // Records the version just used, so the next Sync does not place the object again; `moved`
        // makes the trigger pass look at it.
        s.syncedVersion = s.collider->Owner().GetTransform().Version();
        s.moved = true;
    }

    // Finds the nearest registered body on the object or above it. It asks for `_state` rather
    // than the enabled flag, because the result is used to reach the body's record.
    static Rigidbody* FindAttached(const Collider& c) {
        for (const SceneObject* o = &c.Owner(); o; o = o->Parent()) {
            for (const auto& comp : o->Components()) {
                auto* body = dynamic_cast<Rigidbody*>(comp.get());
                if (body && body->_state) return body;
            }
        }
        return nullptr;
    }

    void RebuildShape(ColliderState& s) {
        Vec3 scale;
        ColliderFrame(*s.collider, scale);
        auto shape = MakeShape(s.collider->Shape(), scale);
        shape->setUserPointer(s.collider);
        // The object is switched to the new shape before the assignment below frees the old one. A
        // body member has no object here; its compound is replaced in RebuildBody instead.
        if (s.object) s.object->setCollisionShape(shape.get());
        s.shape = std::move(shape);
        // Sync and SyncMembers compare against this to decide whether moving is enough or the
        // shape has to be built again.
        s.builtScale = scale;
    }

    void ApplyBodySettings(BodyState& b) {
        // Copies the component's settings into the Bullet body. The body leaves the world and is
        // added again because Bullet picks its collision group from the kinematic and static flags
        // at the moment of adding.
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& body = *b.body;
        const bool wasInWorld = b.inWorld;
        if (wasInWorld) world.removeRigidBody(&body);
        // A kinematic body has no mass and is driven by its transform. Its old velocities are
        // cleared so that it does not carry them on.
        if (rb._kinematic) {
            body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                   ~btCollisionObject::CF_STATIC_OBJECT);
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            btVector3 inertia(0, 0, 0);
            if (b.compound->getNumChildShapes() > 0) {
                b.compound->calculateLocalInertia(rb._mass, inertia);
            } else {
                // Without shapes there is nothing to compute inertia from, and zero would stop the
                // body from turning at all. A mass of 2 gets 0.2 on each axis.
                inertia = btVector3(1, 1, 1) * (0.1f * rb._mass);
            }
            body.setMassProps(rb._mass, inertia);
            // Forced, because the plain setter does not leave DISABLE_DEACTIVATION, the state a
            // body has after being kinematic.
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0);
        }
        // Without this flag, addRigidBody below would write the world's gravity back onto a body
        // that has it switched off.
        body.setFlags(rb._useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                     : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb._useGravity ? world.getGravity() : btVector3(0, 0, 0));
        // Per-second slowing turned into the fraction lost per second that Bullet expects.
        body.setDamping(1 - std::exp(-std::max(0.0f, rb._drag)), 1 - std::exp(-std::max(0.0f, rb._angularDrag)));
        const std::uint8_t k = rb._constraints;
        // A factor of 0 cancels what forces and contacts would add along that axis, which holds
        // the body there; 1 leaves it free.
        body.setLinearFactor(btVector3((k & RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                       (k & RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                       (k & RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
        body.setAngularFactor(btVector3((k & RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                        (k & RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                        (k & RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
        // Brings the world-space inertia in line with the new mass and the current rotation, so
        // the body's transform must already be set.
        body.updateInertiaTensor();
        world.addRigidBody(&body);
        b.inWorld = true;
    }

    void RebuildBody(BodyState& b) {
        Rigidbody& rb = *b.rigidbody;
        const Transform& t = rb.Owner().GetTransform();
        // The body's frame has no scale, since scale is already in the member shapes. Its origin
        // is the object's origin, which Bullet treats as the centre of mass.
        const btTransform bodyFrame = MakeTransform(t.Position(), t.Rotation());
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.members.size()));
        // Children are added in the order of `members`. SyncMembers uses the member's index as the
        // child index, so the two must keep the same order.
        for (ColliderState* m : b.members) {
            Vec3 scale;
            m->localInBody = bodyFrame.inverse() * ColliderFrame(*m->collider, scale);
            compound->addChildShape(m->localInBody, m->shape.get());
            m->syncedVersion = m->collider->Owner().GetTransform().Version();
        }
        if (!b.body) {
            // No motion state is given; WriteBack and Sync pass transforms by hand. The pending
            // velocities are used only when the body is first created, and a rebuild keeps the
            // current ones.
            btRigidBody::btRigidBodyConstructionInfo info(rb._mass, nullptr, compound.get());
            info.m_friction = kFriction;
            info.m_restitution = kRestitution;
            b.body = std::make_unique<btRigidBody>(info);
            b.body->setUserIndex(physics_detail::BodyObject);
            b.body->setUserPointer(&b);
            b.body->setLinearVelocity(ToBt(rb._pendingVelocity));
            b.body->setAngularVelocity(ToBt(rb._pendingAngularVelocity));
        } else if (b.inWorld) {
            world.removeRigidBody(b.body.get());
            b.inWorld = false;
        }
        // The body takes the new compound before the old one is freed by the move below, so it
        // does not point at a dead shape.
        b.body->setCollisionShape(compound.get());
        b.body->setWorldTransform(bodyFrame);
        // Set to the same frame so that Bullet does not read the jump from the old place as
        // motion.
        b.body->setInterpolationWorldTransform(bodyFrame);
        b.compound = std::move(compound);
        b.syncedVersion = t.Version();
        ApplyBodySettings(b);
        b.dirty = false;
        b.moved = true;
    }

    // Sorts each collider into a body or an object of its own, then rebuilds the bodies affected.
    // Costs one test when nothing changed.
    void Flush() {
        if (!structureDirty) return;
        structureDirty = false;
        for (auto& b : bodies)
            b->members.clear();
        for (auto& sp : colliders) {
            ColliderState& s = *sp;
            Rigidbody* attached = FindAttached(*s.collider);
            // Triggers and controllers stay separate objects even under a body, but `attached`
            // still names it, so they hear its events and do not trigger on its other colliders.
            const bool member = attached && !s.collider->IsTrigger() && !dynamic_cast<CharacterController*>(s.collider);
            BodyState* target = member ? attached->_state : nullptr;
            s.attached = attached;
            // Nothing to rebuild, but the member lists were emptied above, so the collider has to
            // be entered again.
            if (!s.dirty && target == s.body) {
                if (target) target->members.push_back(&s);
                continue;
            }
            // The body it leaves must be rebuilt too, or its compound would keep pointing at the
            // shape replaced below.
            if (s.body) s.body->dirty = true;
            RemoveOwnObject(s);
            RebuildShape(s);
            s.body = target;
            if (target) {
                target->dirty = true;
                target->members.push_back(&s);
                // A member is represented by its body. Its own object has already left the world
                // and can go.
                s.object.reset();
            } else {
                AddOwnObject(s);
            }
            s.dirty = false;
            s.moved = true;
        }
        // A separate pass, so that a body is rebuilt once, after its whole member list is known.
        for (auto& b : bodies) {
            if (b->dirty) RebuildBody(*b);
        }
    }

    // Transforms ---------------------------------------------------------------------------------

    void Sync() {
        // Structure comes first: the loops below rely on a free collider having an object and a
        // body having a Bullet body.
        Flush();
        for (auto& sp : colliders) {
            ColliderState& s = *sp;
            // Members are placed relative to their body by SyncMembers.
            if (s.body) continue;
            const Transform& t = s.collider->Owner().GetTransform();
            if (t.Version() == s.syncedVersion) continue;
            s.syncedVersion = t.Version();
            Vec3 scale;
            const btTransform frame = ColliderFrame(*s.collider, scale);
            // Position and rotation only move the object, but a changed scale alters the
            // dimensions. The tolerance keeps rounding in the scale from causing a rebuild.
            if (glm::any(glm::greaterThan(glm::abs(scale - s.builtScale), Vec3(1e-5f)))) RebuildShape(s);
            s.object->setWorldTransform(frame);
            // Bounds are not refreshed for resting objects during the step, so without this the
            // broadphase would look for the collider at its old place.
            if (s.inWorld) world.updateSingleAabb(s.object.get());
            s.moved = true;
        }
        for (auto& bp : bodies) {
            BodyState& b = *bp;
            const Transform& t = b.rigidbody->Owner().GetTransform();
            // A version not seen before means that something other than WriteBack moved the
            // object, so the body is placed there directly.
            if (t.Version() != b.syncedVersion) {
                b.syncedVersion = t.Version();
                const btTransform frame = MakeTransform(t.Position(), t.Rotation());
                b.body->setWorldTransform(frame);
                // For a kinematic body the interpolation frame is left at the old place, since
                // Bullet derives its velocity from the difference and uses it to push others. A
                // dynamic body is moved without such a jump and woken, as it may no longer rest on
                // anything.
                if (!b.rigidbody->_kinematic) {
                    b.body->setInterpolationWorldTransform(frame);
                    b.body->activate(true);
                }
                world.updateSingleAabb(b.body.get());
                b.moved = true;
            }
            SyncMembers(b);
        }
    }

    /// Colliders below the body's object may move relative to it (items taken out of a box).
    void SyncMembers(BodyState& b) {
        bool changed = false;
        btTransform bodyFrame = btTransform::getIdentity();
        bool haveFrame = false;
        for (std::size_t i = 0; i < b.members.size(); ++i) {
            ColliderState& m = *b.members[i];
            const Transform& t = m.collider->Owner().GetTransform();
            if (t.Version() == m.syncedVersion) continue;
            m.syncedVersion = t.Version();
            // The body's frame is computed once, and only if some member's version changed.
            if (!haveFrame) {
                const Transform& bt = b.rigidbody->Owner().GetTransform();
                bodyFrame = MakeTransform(bt.Position(), bt.Rotation());
                haveFrame = true;
            }
            Vec3 scale;
            const btTransform local = bodyFrame.inverse() * ColliderFrame(*m.collider, scale);
            // Another scale needs a new shape, which is left to Flush. Sync has already flushed by
            // now, so the change takes effect at the next one.
            if (glm::any(glm::greaterThan(glm::abs(scale - m.builtScale), Vec3(1e-5f)))) {
                m.dirty = true;
                structureDirty = true;
                continue;
            }
            // A version can change while the place relative to the body does not. The limits are
            // 0.01 mm and a tiny angle; the dot product is taken absolute because q and -q are the
            // same rotation. The comparison is with the placement last applied, so slow drift adds
            // up until it counts.
            const bool same = (local.getOrigin() - m.localInBody.getOrigin()).length2() < 1e-10f &&
                              std::abs(std::abs(local.getRotation().dot(m.localInBody.getRotation())) - 1) < 1e-6f;
            if (same) continue;
            m.localInBody = local;
            // `false` puts off the compound's bounds, which are recomputed once after the loop.
            b.compound->updateChildTransform(static_cast<int>(i), local, false);
            changed = true;
        }
        if (changed) {
            b.compound->recalculateLocalAabb();
            if (b.inWorld) world.updateSingleAabb(b.body.get());
            b.moved = true;
        }
    }

    /// Bullet sweeps only convex bodies; compound ones (every body here) would pass through thin
    /// walls when fast. A ball inside the body is swept along the step's motion and the body is
    /// stopped where it first touches, bouncing off with the surface's restitution.
    void StopTunnelling(BodyState& b, const btVector3& before) {
        btRigidBody& body = *b.body;
        btTransform frame = body.getWorldTransform();
        const btVector3 motion = frame.getOrigin() - before;
        btVector3 lo;
        btVector3 hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = (hi - lo) * 0.5f;
        // The ball takes 90 % of the smallest half extent, so it starts clear of surfaces the body
        // merely rests on. A 0.2 m cube gets 0.09 m, and a step that moves it less than that
        // returns without a sweep.
        const float radius = std::max(0.005f, 0.9f * std::min({extent.x(), extent.y(), extent.z()}));
        if (motion.length() <= radius) return;
        btSphereShape ball(radius);
        SweepCollector hit;
        hit.self = &b.rigidbody->Owner().GetTransform();
        hit.direction = glm::normalize(FromBt(motion));
        world.convexSweepTest(&ball, btTransform(frame.getRotation(), before), frame, hit);
        if (!hit.hasHit()) return;
        // Stops 1 % of the motion short of the touch: a hit at 0.5 of a 2 m motion leaves the body
        // at 0.98 m.
        frame.setOrigin(before + motion * std::max(0.0f, hit.m_closestHitFraction - 0.01f));
        body.setWorldTransform(frame);
        body.setInterpolationWorldTransform(frame);
        const btVector3 n = ToBt(hit.normal);
        const btVector3 v = body.getLinearVelocity();
        const float into = v.dot(n);
        // Only speed into the surface is turned back; sliding along it stays. Squaring the
        // restitution matches Bullet's product of two equal surfaces: with 10 m/s into a wall,
        // 1.16 * 10 is added along the normal and 1.6 m/s outwards remains.
        if (into < 0) body.setLinearVelocity(v - n * ((1 + kRestitution * kRestitution) * into));
        world.updateSingleAabb(&body);
    }

    // Copies the simulated places to the scene. Kinematic bodies are skipped because their
    // transform drives them, and sleeping ones because they did not move.
    void WriteBack() {
        for (auto& bp : bodies) {
            BodyState& b = *bp;
            if (b.rigidbody->_kinematic || !b.body->isActive()) continue;
            StopTunnelling(b, b.before);
            const btTransform& frame = b.body->getWorldTransform();
            Transform& t = b.rigidbody->Owner().GetTransform();
            t.SetPositionAndRotation(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
            // Marks the versions this write produced as seen. Otherwise the next Sync would take
            // them for a teleport and wake the body, which could then not come to rest.
            b.syncedVersion = t.Version();
            for (ColliderState* m : b.members)
                m->syncedVersion = m->collider->Owner().GetTransform().Version();
            b.moved = true;
        }
    }

    // Keeps the start of the step for StopTunnelling, so it must run after Sync and before the
    // simulation.
    void RememberPlaces() {
        for (auto& bp : bodies)
            bp->before = bp->body->getWorldTransform().getOrigin();
    }

    // Triggers -----------------------------------------------------------------------------------

    static std::uint64_t KeyOf(const Collider* a, const Collider* b) {
        // The smaller id goes into the upper half, so ids 7 and 3 give (3 << 32) | 7 in either
        // order.
        std::uint64_t x = a->_state->id;
        std::uint64_t y = b->_state->id;
        if (x > y) std::swap(x, y);
        return (x << 32) | y;
    }

    // The TouchCollector sink of the trigger pass. It may push the same pair repeatedly;
    // TriggerPass sorts and removes the extras. Colliders of unregistered components and pairs
    // without a trigger are dropped.
    static void CollectPair(void* context, Collider* a, Collider* b) {
        auto& self = *static_cast<Impl*>(context);
        if (!a || !b || a == b || !a->_state || !b->_state) return;
        if (!a->IsTrigger() && !b->IsTrigger()) return;
        // Colliders of one body never trigger each other.
        if (a->_state->attached && a->_state->attached == b->_state->attached) return;
        if (a->_state->id > b->_state->id) std::swap(a, b);
        self.next.push_back({KeyOf(a, b), a, b});
    }

    static bool IsTriggerObject(const btCollisionObject* o) {
        return o->getUserIndex() == physics_detail::ColliderObject &&
               static_cast<const ColliderState*>(o->getUserPointer())->collider->IsTrigger();
    }

    void TestMoved(btCollisionObject* object, TouchCollector& touch) {
        btVector3 lo;
        btVector3 hi;
        object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
        candidates.clear();
        CandidateCollector collect;
        collect.out = &candidates;
        broadphase.aabbTest(lo, hi, collect);
        // An exact test is worth running only if one side is a trigger. A body never contains one,
        // so for bodies only trigger candidates remain.
        const bool selfTrigger = IsTriggerObject(object);
        for (btCollisionObject* other : candidates) {
            if (other == object) continue;
            if (!selfTrigger && !IsTriggerObject(other)) continue;
            world.contactPairTest(object, other, touch);
        }
    }

    // Finds the current overlaps and derives enter and exit events from the difference to the last
    // pass. Only objects that moved are tested.
    void TriggerPass() {
        next.clear();
        TouchCollector touch;
        touch.sink = &Impl::CollectPair;
        touch.context = this;
        bool any = false;
        for (auto& sp : colliders) {
            if (sp->body || !sp->moved) continue;
            any = true;
            if (sp->inWorld) TestMoved(sp->object.get(), touch);
        }
        for (auto& bp : bodies) {
            if (!bp->moved) continue;
            any = true;
            // Passes the body's flag to its members, because the carry-over below asks each
            // collider whether it moved.
            for (ColliderState* m : bp->members)
                m->moved = true;
            if (bp->inWorld) TestMoved(bp->body.get(), touch);
        }
        // Nothing moved, so the old pairs still hold and there is nothing to report.
        if (!any) return;
        for (const Pair& p : pairs) {
            // A pair where neither side moved was not tested, so it is carried over; leaving it
            // out would raise a false exit.
            if (!p.a->_state->moved && !p.b->_state->moved) next.push_back(p);
        }
        std::sort(next.begin(), next.end());
        // Two moved objects find each other from both sides, so duplicates are normal here. The
        // sorting they need also serves the walk below.
        next.erase(std::unique(next.begin(), next.end()), next.end());

        events.clear();
        auto o = pairs.begin();
        auto n = next.begin();
        // Walks both sorted lists together. A key only in the old list is an exit, one only in the
        // new list an enter, and one in both stays silent: old {1, 4} and new {4, 6} give exit 1
        // and enter 6.
        while (o != pairs.end() || n != next.end()) {
            if (n == next.end() || (o != pairs.end() && o->key < n->key)) {
                events.push_back({Ref<Collider>(o->a), Ref<Collider>(o->b), false});
                ++o;
            } else if (o == pairs.end() || n->key < o->key) {
                events.push_back({Ref<Collider>(n->a), Ref<Collider>(n->b), true});
                ++n;
            } else {
                ++o;
                ++n;
            }
        }
        pairs.swap(next);
        // Cleared only now, since the carry-over above still reads the flags.
        for (auto& sp : colliders)
            sp->moved = false;
        for (auto& bp : bodies)
            bp->moved = false;
    }

    static void DeliverToObject(SceneObject& object, Collider& other, bool enter) {
        const auto& components = object.Components();
        // Goes by index and reads the size each time, because a hook may add components and an
        // iterator would not survive that.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& c = *components[i];
            if (!c.IsActiveAndEnabled() || Hooks::Destroying(c)) continue;
            if (enter) {
                Hooks::TriggerEnter(c, other);
            } else {
                Hooks::TriggerExit(c, other);
            }
        }
    }

    // Tells the collider's object first and then its body's, unless they are the same object,
    // which would hear it twice. `_state` is checked again in between because the first hooks may
    // have unregistered the collider.
    static void DeliverTo(Collider& self, Collider& other, bool enter) {
        SceneObject& own = self.Owner();
        Rigidbody* body = self._state ? self._state->attached : nullptr;
        DeliverToObject(own, other, enter);
        if (body && &body->Owner() != &own && self._state) DeliverToObject(body->Owner(), other, enter);
    }

    void DeliverEvents() {
        // Hooks may add or drop colliders; the list is only read here.
        for (std::size_t i = 0; i < events.size(); ++i) {
            Collider* a = events[i].a.Get();
            Collider* b = events[i].b.Get();
            const bool enter = events[i].enter;
            // An earlier hook may have destroyed or disabled either side; the remaining events for
            // it are dropped. The same check is repeated before the second direction.
            if (!a || !b || !a->_state || !b->_state) continue;
            DeliverTo(*a, *b, enter);
            if (a->_state && b->_state) DeliverTo(*b, *a, enter);
        }
        events.clear();
    }

    // Queries ------------------------------------------------------------------------------------

    void Overlap(const btCollisionShape& shape, const btTransform& frame, std::vector<Ref<Collider>>& out,
                 std::uint32_t mask, QueryTriggers triggers) {
        // Sync first, so the query sees transforms changed since the last step. The query object
        // is never added to the world; it only gives the contact test a shape and a place.
        Sync();
        out.clear();
        btCollisionObject query;
        query.setCollisionShape(const_cast<btCollisionShape*>(&shape));
        query.setWorldTransform(frame);
        btVector3 lo;
        btVector3 hi;
        shape.getAabb(frame, lo, hi);
        candidates.clear();
        CandidateCollector collect;
        collect.out = &candidates;
        broadphase.aabbTest(lo, hi, collect);
        struct Context {
            std::vector<Ref<Collider>>* out;
            std::uint32_t mask;
            QueryTriggers triggers;
        } context{&out, mask, triggers};
        TouchCollector touch;
        touch.context = &context;
        touch.sink = [](void* raw, Collider* a, Collider* b) {
            auto& ctx = *static_cast<Context*>(raw);
            // One of the two is the query shape, which has no collider and is refused by Accepts.
            // Which side it arrives on does not matter this way.
            for (Collider* c : {a, b}) {
                if (!Accepts(c, ctx.mask, ctx.triggers)) continue;
                // Several contact points and several children of a compound lead here, so each
                // collider is looked up before it is added.
                if (std::find(ctx.out->begin(), ctx.out->end(), Ref<Collider>(c)) == ctx.out->end()) {
                    ctx.out->emplace_back(c);
                }
            }
        };
        for (btCollisionObject* other : candidates)
            world.contactPairTest(&query, other, touch);
    }
};

} // namespace engine
