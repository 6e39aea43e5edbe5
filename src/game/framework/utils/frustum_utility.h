#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

/// Where a world point lies for a camera, and where its screen-edge marker belongs.
class FrustumUtility {
public:
    /// True when the target is in view; `position` is its screen point then, or else the screen
    /// point where the line of sight to it leaves the view through a side.
    static bool IsInFrustum(const engine::Transform& target, const engine::Camera& camera, engine::Vec3& position);
    /// The same for a world point.
    static bool IsInFrustum(engine::Vec3 target, const engine::Camera& camera, engine::Vec3& position);
};
