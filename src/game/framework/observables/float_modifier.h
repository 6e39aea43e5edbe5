#pragma once

#include "engine/core/curve.h"

#include <utility>

namespace Drovi::Utils {

/// A change applied to a float until a game time; the base leaves the value as it is.
class FloatModifier {
public:
    FloatModifier() = default;
    FloatModifier(float value, float duration, float timeToStop)
        : Value(value)
        , TimeToStop(timeToStop)
        , Duration(duration) {}
    virtual ~FloatModifier() = default;

    [[nodiscard]] virtual float Sample(float input) { return input; }

    float Value = 0;
    float TimeToStop = 0; ///< Scaled game seconds until which it applies.
    float Duration = 0;   ///< Seconds.
};

/// Multiplies the value.
class FloatMultiplier final : public FloatModifier {
public:
    using FloatModifier::FloatModifier;
    [[nodiscard]] float Sample(float input) override { return Value * input; }
};

/// Adds to the value.
class FloatIncrement final : public FloatModifier {
public:
    using FloatModifier::FloatModifier;
    [[nodiscard]] float Sample(float input) override { return Value + input; }
};

/// A multiplier that fades in or out along a curve over its duration (the curve runs over 0..1
/// of the elapsed share).
class FloatCurvedMultiplier final : public FloatModifier {
public:
    FloatCurvedMultiplier() = default;
    FloatCurvedMultiplier(float value, float duration, float timeToStop, engine::Curve curve)
        : FloatModifier(value, duration, timeToStop)
        , Curve(std::move(curve)) {}
    [[nodiscard]] float Sample(float input) override;

    engine::Curve Curve;
    float mod = 0; ///< The full change at the last sample.
    float t = 0;   ///< The elapsed share at the last sample.
};

} // namespace Drovi::Utils
