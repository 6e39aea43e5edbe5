#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A soft dark patch on the ground under the object, in place of a real shadow: it stays flat
/// (it follows the object's position and yaw, not its tilt) and is alpha-blended over the floor.
class BlobShadow final : public Component {
public:
    Vec2 size{0.4f, 0.4f};     ///< Metres (x, z) of the full-strength core.
    float softness = 0.15f;    ///< Metres over which the edge fades.
    float opacity = 0.35f;     ///< 0.3..0.45 in the look.
    Vec3 offset{0, 0.004f, 0}; ///< From the object's position, world space; lifts it off the floor.
    /// Height of the ground under the object; the patch stays there when the object rises.
    bool onGround = false;
    float groundHeight = 0;
    Color color = Color::Hex("#5A3345");

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
