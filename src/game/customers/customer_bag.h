#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The shopping bag a person carries in the left hand.
class CustomerBag final : public engine::Component {
public:
    engine::Vec3 _localPosition{0};
    engine::Vec3 _localRotation{0}; ///< Euler angles, degrees.

    /// Hangs the bag in the hand at its pose.
    void Construct(engine::Transform& hand);
};
