#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace Drovi::UI::Particles {

/// A number a particle setting takes: a constant, a curve over 0..1, or a random pick between two
/// curves or two constants.
struct ValueSource {
    /// 0 constant, 1 curve, 2 between two curves, 3 between two constants.
    int mode = 0;
    float curveMultiplier = 1; ///< Stored with the setting; not applied.
    engine::Curve curveMin;
    engine::Curve curveMax;
    float constantMin = 0;
    float constantMax = 0;

    ValueSource() = default;
    /// A constant.
    ValueSource(float value) // NOLINT(google-explicit-constructor): a number reads as a constant source
        : constantMax(value) {}
    static ValueSource Between(float min, float max) {
        ValueSource source;
        source.mode = 3;
        source.constantMin = min;
        source.constantMax = max;
        return source;
    }
    static ValueSource FromCurve(engine::Curve curve) {
        ValueSource source;
        source.mode = 1;
        source.curveMax = std::move(curve);
        return source;
    }
};

/// A colour a particle setting takes: a colour, a gradient, or a random pick between two colours,
/// between two gradients, or along one gradient.
struct ColorSource {
    /// 0 colour, 1 gradient, 2 between two colours, 3 between two gradients, 4 a random point of a gradient.
    int mode = 0;
    engine::Gradient gradientMin;
    engine::Gradient gradientMax;
    engine::Color colorMin;
    engine::Color colorMax;

    ColorSource() = default;
    ColorSource(engine::Color color) // NOLINT(google-explicit-constructor): a colour reads as a constant source
        : colorMax(color) {}
    static ColorSource RandomOf(engine::Gradient gradient) {
        ColorSource source;
        source.mode = 4;
        source.gradientMax = std::move(gradient);
        return source;
    }
};

} // namespace Drovi::UI::Particles
