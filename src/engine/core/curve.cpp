/*
 * Samples values keyed by time: cubic Hermite curves and linear colour ramps. The constructors
 * sort their keys by time, and lookups rely on that order, which AddKey preserves. Times outside
 * the keys return the nearest end value. Gradient::Evaluate samples colour and alpha separately
 * through the shared helper Sample.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Keyframe> keys)
    : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero, so the slope is then 0. From (0, 0) to (2, 10) both inner
    // tangents are 5, which flattens the cubic into a line.
    const float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

void Curve::AddKey(Keyframe key) {
    const auto at =
        std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The end checks leave a time strictly inside the range, so `next` has a key before it. With
    // two inner keys at the same time, `a` is the later one, so a jump shows its new value at
    // once.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so dt scales them to the 0..1 segment. EaseInOut from
    // (0, 0) to (2, 10) at time 0.5 has t = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

Gradient::Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas)
    : _colors(std::move(colors))
    , _alphas(std::move(alphas)) {
    std::stable_sort(_colors.begin(), _colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(_alphas.begin(), _alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Gradient Gradient::Between(Color from, Color to) { return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}); }

namespace {
template <class K, class V, class Get> V Sample(const std::vector<K>& keys, float time, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Unlike Curve, an exact hit on two inner keys of equal time returns the earlier one.
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span <= 0 ? 1 : (time - keys[i - 1].time) / span;
            if constexpr (std::is_same_v<V, Color>)
                return Color::Lerp(get(keys[i - 1]), get(keys[i]), t);
            else
                return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
        }
    }
    return get(keys.back());
}
} // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Sample(_colors, time, Color::White, [](const ColorKey& k) { return k.color; });
    // The alpha keys replace whatever alpha the colour keys carried; with no keys the result is
    // opaque white.
    c.a = Sample(_alphas, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

} // namespace engine
