#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

/// One key of a curve: a value at a time with the slopes into and out of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve of cubic Hermite segments between keys, held flat before the first key and after the last.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// An ease-in-out from (t0, v0) to (t1, v1) with flat ends.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    static Curve Constant(float value);

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }
    [[nodiscard]] float Duration() const { return _keys.empty() ? 0 : _keys.back().time - _keys.front().time; }
    void AddKey(Keyframe key);

private:
    std::vector<Keyframe> _keys;
};

/// A colour ramp: colour keys and alpha keys, each at a time in 0..1, blended linearly.
class Gradient {
public:
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    static Gradient Between(Color from, Color to);

    [[nodiscard]] Color Evaluate(float time) const;

private:
    std::vector<ColorKey> _colors;
    std::vector<AlphaKey> _alphas;
};

} // namespace engine
