#pragma once

#include "engine/physics/collider.h"

#include <cstdint>

namespace engine {

/// Where the last `CharacterController::Move` touched something; combine with `|`.
struct CollisionFlags {
    static constexpr std::uint8_t None = 0;
    static constexpr std::uint8_t Sides = 1;
    static constexpr std::uint8_t Above = 2;
    static constexpr std::uint8_t Below = 4;
};

/// An upright capsule that walks: `Move` slides it along what it hits, climbs steps up to the step
/// offset and stands on slopes up to the slope limit. It never moves into solid colliders, so it
/// cannot sink into the floor. Solid colliders of its own object and below it (a carried box) do
/// not block it. Triggers see it like any other collider.
class CharacterController final : public Collider {
public:
    [[nodiscard]] Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);
    [[nodiscard]] float Height() const { return _height; }
    void SetHeight(float height);
    [[nodiscard]] float StepOffset() const { return _stepOffset; }
    /// Metres; a ledge up to this high is climbed.
    void SetStepOffset(float offset) { _stepOffset = offset; }
    [[nodiscard]] float SlopeLimit() const { return _slopeLimit; }
    /// Degrees from level; steeper ground is a wall.
    void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
    [[nodiscard]] float SkinWidth() const { return _skinWidth; }
    /// Metres kept between the capsule and what it touches.
    void SetSkinWidth(float width) { _skinWidth = width; }

    /// Moves by `motion` (world metres) as far as the world allows and returns what was touched.
    std::uint8_t Move(Vec3 motion);
    /// Whether the last move ended standing on walkable ground.
    [[nodiscard]] bool IsGrounded() const { return _grounded; }
    [[nodiscard]] std::uint8_t LastCollisionFlags() const { return _flags; }
    /// The last move's displacement divided by the frame time, m/s.
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }

    [[nodiscard]] ColliderShape Shape() const override;

private:
    friend class PhysicsWorld;
    Vec3 _center{0, 1, 0};
    Vec3 _velocity{0};
    float _radius = 0.5f;
    float _height = 2;
    float _stepOffset = 0.3f;
    float _slopeLimit = 45;
    float _skinWidth = 0.02f;
    std::uint8_t _flags = CollisionFlags::None;
    bool _grounded = false;
};

} // namespace engine
