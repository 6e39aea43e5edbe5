/*
 * Blends rotations, builds pitch and yaw rotations, turns a transform to a direction and wraps
 * angles.
 */
#include "game/player/rotation_helpers.h"

#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

using engine::Quat;
using engine::Vec3;

Quat RotationHelpers::Nlerp(Quat from, Quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    const Quat mixed = from * (1 - t) + to * t;
    const float length = glm::length(mixed);
    return length > 1e-6f ? mixed / length : to;
}

void RotationHelpers::SetForward(engine::Transform& transform, Vec3 forward) {
    // A direction of almost no length cannot be normalised, so the rotation stays as it is.
    if (glm::length(forward) <= 1e-5f) return;
    transform.SetRotation(engine::LookRotation(glm::normalize(forward)));
}

float RotationHelpers::SignedAngle(float degrees) {
    // The result lies above -180 and up to 180: 270 becomes -90 and -190 becomes 170. fmod keeps
    // the sign, hence the lift of negative values.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

Quat RotationHelpers::Pitch(float degrees) { return engine::FromEuler({degrees, 0, 0}); }

Quat RotationHelpers::Yaw(float degrees) { return engine::FromEuler({0, degrees, 0}); }
