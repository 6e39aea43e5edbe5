#pragma once

#include "engine/core/math.h"
#include "game/framework/tweens/tween_extensions.h"

#include <functional>

namespace engine {
class Transform;
}

/// The arc on which boxes and items fly: position = lerp(start, end, v) + up × height × (v
/// below the midpoint, else 1 − v), rotation blended linearly and normalised, eased out-sine.
struct ArcMotion {
    /// Where the flight ends, read again at every step (the target may move).
    using Target = std::function<void(engine::Vec3& position, engine::Quat& rotation)>;

    static constexpr float BOX_ARC_HEIGHT = 0.7f;

    static Drovi::Tweens::TweenPtr Run(Drovi::Tweens::ITweenable& host, engine::Transform& moving, Target target,
                                       float duration, float height, std::function<void()> done);
    /// The pose at eased progress `v`.
    static engine::Vec3 Position(engine::Vec3 start, engine::Vec3 end, float height, float v);
    static engine::Quat Rotation(engine::Quat start, engine::Quat end, float v);
};
