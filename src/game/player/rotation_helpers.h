#pragma once

#include "engine/core/math.h"

namespace engine {
class Transform;
}

/// The rotation maths that the player's motions share.
struct RotationHelpers {
    /// Normalised linear interpolation of two rotations along the shorter way; `t` clamped to 0..1.
    static engine::Quat Nlerp(engine::Quat from, engine::Quat to, float t);
    /// Turns `transform` so that it looks along `forward` with world up; a zero vector leaves it.
    static void SetForward(engine::Transform& transform, engine::Vec3 forward);
    /// An Euler angle in 0..360 read as -180..180.
    static float SignedAngle(float degrees);
    /// A pure pitch (about local x), yaw (about world y), in degrees.
    static engine::Quat Pitch(float degrees);
    static engine::Quat Yaw(float degrees);
};
