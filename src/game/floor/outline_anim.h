#pragma once

#include "engine/graphics/outline.h"
#include "engine/scene/component.h"

/// Pulses the width of the outline on the same object while that outline is on, so a lit shop
/// object draws the eye.
class OutlineAnim final : public engine::Component {
public:
    float Min = 4;   ///< Pixels.
    float Max = 8;   ///< Pixels.
    float Speed = 4; ///< Radians of the pulse per second of game time.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Outline> _outline;
};
