/*
 * Keeps a body's settings in plain fields and passes changes to the physics world, which holds the
 * Bullet side reached through `_state`. Setters store the value first and then call MarkChanged,
 * so they also work when there is no world. Calls that act on the live body run Flush first, so
 * that pending changes are handled before Bullet is touched.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet_state.h"
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// Yields null when no application is current, so callers test the result before use.
PhysicsWorld* World() {
    Application* app = Application::Current();
    return app ? app->Module<PhysicsWorld>() : nullptr;
}
} // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = World()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = World()) world->Unregister(*this);
}

void Rigidbody::OnParentChanged() {
    if (PhysicsWorld* world = World()) world->MarkChanged(*this);
}

// The floor keeps mass above zero, which Bullet would treat as a static body: SetMass(0) stores
// 0.0001.
void Rigidbody::SetMass(float mass) {
    _mass = std::max(1e-4f, mass);
    if (PhysicsWorld* world = World()) world->MarkChanged(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    // This must run before `_kinematic` flips, while the body still counts as kinematic.
    if (_state && !kinematic) {
        // The body leaves its transform where it was last put.
        if (PhysicsWorld* world = World()) world->SyncTransforms();
    }
    _kinematic = kinematic;
    if (PhysicsWorld* world = World(); world && _state) {
        world->MarkChanged(*this);
        world->Flush();
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (PhysicsWorld* world = World()) world->MarkChanged(*this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(0.0f, drag);
    if (PhysicsWorld* world = World()) world->MarkChanged(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(0.0f, drag);
    if (PhysicsWorld* world = World()) world->MarkChanged(*this);
}

// Bits outside FreezeAll are dropped.
void Rigidbody::SetConstraints(std::uint8_t constraints) {
    _constraints = constraints & RigidbodyConstraints::FreezeAll;
    if (PhysicsWorld* world = World()) world->MarkChanged(*this);
}

Vec3 Rigidbody::Velocity() const {
    return _state && _state->body ? FromBt(_state->body->getLinearVelocity()) : _pendingVelocity;
}

// The pending copy is what Velocity() returns while no body exists. A kinematic body gets no
// Bullet velocity from here.
void Rigidbody::SetVelocity(Vec3 velocity) {
    _pendingVelocity = velocity;
    if (PhysicsWorld* world = World(); world && _state) {
        world->Flush();
        if (_kinematic) return;
        _state->body->setLinearVelocity(ToBt(velocity));
        _state->body->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    return _state && _state->body ? FromBt(_state->body->getAngularVelocity()) : _pendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    _pendingAngularVelocity = velocity;
    if (PhysicsWorld* world = World(); world && _state) {
        world->Flush();
        if (_kinematic) return;
        _state->body->setAngularVelocity(ToBt(velocity));
        _state->body->activate(true);
    }
}

// Without a state, or on a kinematic body, the force is dropped rather than kept for later.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    PhysicsWorld* world = World();
    if (!world || !_state || _kinematic) return;
    world->Flush();
    btRigidBody& body = *_state->body;
    const btVector3 f = ToBt(force) * body.getLinearFactor();
    switch (mode) {
    case ForceMode::Force:
        body.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides force by mass, so multiplying here cancels it: with mass 2, an input of
        // 10 becomes force 20 and still accelerates by 10.
        body.applyCentralForce(f * _mass);
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // setLinearVelocity does not apply the linear factor itself, so this case relies on the
        // scaling done above.
        body.setLinearVelocity(body.getLinearVelocity() + f);
        break;
    }
    body.activate(true);
}

bool Rigidbody::IsSleeping() const {
    if (!_state || !_state->body || _kinematic) return false;
    // A body that merely wants to deactivate still counts as active in Bullet.
    return !_state->body->isActive();
}

void Rigidbody::WakeUp() {
    if (PhysicsWorld* world = World(); world && _state) {
        world->Flush();
        if (!_kinematic) _state->body->activate(true);
    }
}

void Rigidbody::Sleep() {
    if (PhysicsWorld* world = World(); world && _state) {
        world->Flush();
        if (_kinematic) return;
        // Velocities are cleared first so that a later wake-up does not resume the old motion.
        _state->body->setLinearVelocity(btVector3(0, 0, 0));
        _state->body->setAngularVelocity(btVector3(0, 0, 0));
        _state->body->setActivationState(ISLAND_SLEEPING);
    }
}

} // namespace engine
