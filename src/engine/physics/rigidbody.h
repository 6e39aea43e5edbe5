#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;

namespace physics_detail {
struct BodyState;
} // namespace physics_detail

/// How `Rigidbody::AddForce` applies its vector.
enum class ForceMode : std::uint8_t {
    Force,          ///< Newtons, over the next fixed step.
    Acceleration,   ///< m/s², over the next fixed step, whatever the mass.
    Impulse,        ///< N·s, at once.
    VelocityChange, ///< m/s, at once, whatever the mass.
};

/// Axes a body may not move or turn along; combine with `|`.
struct RigidbodyConstraints {
    static constexpr std::uint8_t None = 0;
    static constexpr std::uint8_t FreezePositionX = 1;
    static constexpr std::uint8_t FreezePositionY = 2;
    static constexpr std::uint8_t FreezePositionZ = 4;
    static constexpr std::uint8_t FreezeRotationX = 8;
    static constexpr std::uint8_t FreezeRotationY = 16;
    static constexpr std::uint8_t FreezeRotationZ = 32;
    static constexpr std::uint8_t FreezePosition = 7;
    static constexpr std::uint8_t FreezeRotation = 56;
    static constexpr std::uint8_t FreezeAll = 63;
};

/// Makes its object a body of the physics world, shaped by the solid colliders on the object and
/// below it. A dynamic body falls, collides and moves its transform after each fixed step; a
/// kinematic one follows its transform and pushes dynamic bodies without being pushed.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    [[nodiscard]] float Mass() const { return _mass; }
    /// Kilograms, above 0.
    void SetMass(float mass);
    [[nodiscard]] bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    [[nodiscard]] bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    [[nodiscard]] float Drag() const { return _drag; }
    /// Slowing of the linear velocity, per second; 0 for none.
    void SetDrag(float drag);
    [[nodiscard]] float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    [[nodiscard]] std::uint8_t Constraints() const { return _constraints; }
    /// A combination of `RigidbodyConstraints`.
    void SetConstraints(std::uint8_t constraints);

    /// World velocity in m/s.
    [[nodiscard]] Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second around each world axis.
    [[nodiscard]] Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Pushes at the centre of mass; a kinematic body ignores it.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();
    void Sleep();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class PhysicsWorld;
    physics_detail::BodyState* _state = nullptr; ///< Owned by the world while registered.
    Vec3 _pendingVelocity{0};
    Vec3 _pendingAngularVelocity{0};
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    std::uint8_t _constraints = RigidbodyConstraints::None;
    bool _kinematic = false;
    bool _useGravity = true;
};

} // namespace engine
