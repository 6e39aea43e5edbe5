/*
 * Puts the public face of the physics world over its Impl: registration of components, the fixed
 * step and the queries. Registering or changing a component only records it and sets
 * structureDirty; the Bullet objects are built at the next flush, which steps and queries reach
 * through Sync. Unregistering works at once, because the world holds raw pointers to the
 * components. Rays go straight to Bullet with a RayCollector, while the overlap tests build a
 * temporary shape and share Impl::Overlap.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/physics_world_impl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Ref<Rigidbody> RaycastHit::AttachedRigidbody() const {
    return collider ? collider->AttachedRigidbody() : Ref<Rigidbody>();
}

PhysicsWorld::PhysicsWorld()
    : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    auto* world = Application::Get().Module<PhysicsWorld>();
    if (!world) throw std::logic_error("the application has no physics world");
    return *world;
}

Vec3 PhysicsWorld::Gravity() const { return FromBt(_impl->world.getGravity()); }

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _impl->world.setGravity(ToBt(gravity));
    // Bullet hands new world gravity only to bodies that are awake, so this loop also reaches
    // sleeping ones. Bodies not built yet take it from the world when their settings are applied.
    for (auto& b : _impl->bodies) {
        if (b->body && b->rigidbody->UseGravity()) b->body->setGravity(ToBt(gravity));
    }
}

std::vector<Ref<Collider>> PhysicsWorld::TriggerOverlaps(const SceneObject& listener) const {
    // Heard as the step delivers them: on the collider's object and on its body's.
    const auto hears = [&listener](const Collider* c) {
        return &c->Owner() == &listener ||
               (c->_state && c->_state->attached && &c->_state->attached->Owner() == &listener);
    };
    // Pairs are per collider, so something that overlaps two of the listener's colliders is listed
    // twice.
    std::vector<Ref<Collider>> out;
    for (const Impl::Pair& p : _impl->pairs) {
        if (hears(p.a)) out.emplace_back(p.b);
        if (hears(p.b)) out.emplace_back(p.a);
    }
    return out;
}

void PhysicsWorld::SyncTransforms() { _impl->Sync(); }

void PhysicsWorld::Flush() { _impl->Flush(); }

// The order matters. Sync takes in moved transforms before RememberPlaces, so a teleport does not
// count as motion of the step. The results are written back before the trigger pass tests for
// overlaps, and hooks run last, when the pair list is already complete.
void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *_impl;
    w.Sync();
    w.RememberPlaces();
    // With the fixed step equal to dt and one substep at most, Bullet advances by exactly this dt
    // instead of saving up time for its own step length.
    w.world.stepSimulation(dt, 1, dt);
    w.WriteBack();
    // Colliders below a moved body follow it before triggers are tested.
    w.Sync();
    w.TriggerPass();
    w.DeliverEvents();
}

// Makes only the record; shape and Bullet object follow at the next flush. A second call while
// registered does nothing. Ids are handed out in rising order and identify the collider in trigger
// pair keys.
void PhysicsWorld::Register(Collider& collider) {
    if (collider._state) return;
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->id = _impl->nextId++;
    collider._state = state.get();
    _impl->colliders.push_back(std::move(state));
    _impl->structureDirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderState* s = collider._state;
    if (!s) return;
    Impl& w = *_impl;
    // Pairs hold raw pointers, so they must go before the collider does. Dropping them here is
    // also why no exit is raised.
    std::erase_if(w.pairs, [&](const Impl::Pair& p) { return p.a == &collider || p.b == &collider; });
    w.RemoveOwnObject(*s);
    if (s->body) {
        // The compound points at this shape, which dies with the state below. The body is marked
        // dirty so that its mass distribution and child order are rebuilt from the remaining
        // members.
        if (s->body->compound) s->body->compound->removeChildShape(s->shape.get());
        s->body->dirty = true;
        std::erase(s->body->members, s);
        w.structureDirty = true;
    }
    collider._state = nullptr;
    // Destroys the state, so `s` must not be used after this.
    std::erase_if(w.colliders, [&](const auto& p) { return p.get() == s; });
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._state) return;
    auto state = std::make_unique<BodyState>();
    state->rigidbody = &body;
    body._state = state.get();
    _impl->bodies.push_back(std::move(state));
    // Colliders of this object and below join it at the next flush.
    _impl->structureDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    BodyState* b = body._state;
    if (!b) return;
    Impl& w = *_impl;
    if (b->inWorld) w.world.removeRigidBody(b->body.get());
    // Kept on the component so that a body registered again starts with this speed: RebuildBody
    // hands it to the new Bullet body.
    body._pendingVelocity = FromBt(b->body ? b->body->getLinearVelocity() : btVector3(0, 0, 0));
    // Former members lose their body and are marked for rebuilding, so the flush gives them an
    // object of their own or joins them to a body further up. Triggers and controllers are not
    // members, but their `attached` pointer has to be cleared as well.
    for (auto& c : w.colliders) {
        if (c->body == b) {
            c->body = nullptr;
            c->dirty = true;
        }
        if (c->attached == &body) {
            c->attached = nullptr;
            c->dirty = true;
        }
    }
    // The compound still points at member shapes that are about to be rebuilt; drop it first.
    b->body.reset();
    b->compound.reset();
    body._state = nullptr;
    std::erase_if(w.bodies, [&](const auto& p) { return p.get() == b; });
    w.structureDirty = true;
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    if (!collider._state) return;
    collider._state->dirty = true;
    _impl->structureDirty = true;
}

void PhysicsWorld::MarkChanged(Rigidbody& body) {
    if (!body._state) return;
    body._state->dirty = true;
    _impl->structureDirty = true;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
    Impl& w = *_impl;
    w.Sync();
    const float length = glm::length(direction);
    if (length < 1e-12f || maxDistance <= 0) return std::nullopt;
    // The direction need not be unit length. The cap turns the default infinite distance into a
    // finite end point, as Bullet needs one.
    const Vec3 to = origin + direction / length * std::min(maxDistance, kLongestRay);
    RayCollector collector;
    collector.mask = layerMask;
    collector.triggers = triggers;
    collector.from = origin;
    collector.to = to;
    w.world.rayTest(ToBt(origin), ToBt(to), collector);
    return collector.closest;
}

void PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::vector<RaycastHit>& out,
                              std::uint32_t layerMask, QueryTriggers triggers) {
    Impl& w = *_impl;
    w.Sync();
    out.clear();
    const float length = glm::length(direction);
    if (length < 1e-12f || maxDistance <= 0) return;
    const Vec3 to = origin + direction / length * std::min(maxDistance, kLongestRay);
    RayCollector collector;
    collector.mask = layerMask;
    collector.triggers = triggers;
    // In this mode the collector keeps the ray at full length and gathers hits in the order Bullet
    // finds them, hence the sort below.
    collector.all = true;
    collector.hits = &out;
    collector.from = origin;
    collector.to = to;
    w.world.rayTest(ToBt(origin), ToBt(to), collector);
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, maxDistance, out, layerMask, triggers);
    return out;
}

void PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, std::vector<Ref<Collider>>& out,
                              std::uint32_t layerMask, QueryTriggers triggers) {
    // Negative extents are folded and flat ones thickened to 0.1 mm, so a zero-sized box still has
    // a volume to test.
    const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
    btBoxShape box(ToBt(half));
    // The margin rounds the box's corners in contact tests, so it shrinks with small boxes: a
    // smallest half extent of 0.01 gives 0.002, anything from 0.02 up gives 0.004.
    box.setMargin(std::min(0.004f, 0.2f * std::min({half.x, half.y, half.z})));
    _impl->Overlap(box, MakeTransform(center, orientation), out, layerMask, triggers);
}

void PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Ref<Collider>>& out, std::uint32_t layerMask,
                                 QueryTriggers triggers) {
    btSphereShape sphere(std::max(1e-4f, radius));
    _impl->Overlap(sphere, MakeTransform(center, Quat(1, 0, 0, 0)), out, layerMask, triggers);
}

void PhysicsWorld::OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::vector<Ref<Collider>>& out,
                                  std::uint32_t layerMask, QueryTriggers triggers) {
    const Vec3 axis = point1 - point0;
    const float length = glm::length(axis);
    // Bullet's capsule runs along y and its height is the distance between the cap centres, so the
    // length fits unchanged and only the axis is turned. When both points coincide there is no
    // axis; the rotation stays identity and the shape is a ball.
    const Quat rotation = length > 1e-6f ? RotationBetween(Up, axis / length) : Quat(1, 0, 0, 0);
    btCapsuleShape capsule(std::max(1e-4f, radius), length);
    _impl->Overlap(capsule, MakeTransform((point0 + point1) * 0.5f, rotation), out, layerMask, triggers);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation,
                                                    std::uint32_t layerMask, QueryTriggers triggers) {
    std::vector<Ref<Collider>> out;
    OverlapBox(center, halfExtents, orientation, out, layerMask, triggers);
    return out;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                                                       QueryTriggers triggers) {
    std::vector<Ref<Collider>> out;
    OverlapSphere(center, radius, out, layerMask, triggers);
    return out;
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::uint32_t layerMask,
                                                        QueryTriggers triggers) {
    std::vector<Ref<Collider>> out;
    OverlapCapsule(point0, point1, radius, out, layerMask, triggers);
    return out;
}

} // namespace engine
