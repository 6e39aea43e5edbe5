#pragma once

#include "engine/core/math.h"

namespace engine {

/// The scene's light, worked directly on sRGB values with no tone mapping:
/// light = mix(ground, sky, 0.5 + 0.5 n.y) + sun max(0, n · toSun); colour = vertex × mix(light, 1, glow).
struct Lighting {
    Vec3 sky{0.85f, 0.87f, 0.92f};
    Vec3 ground{0.76f, 0.68f, 0.68f};
    Vec3 sun{0.30f, 0.27f, 0.19f};
    Vec3 toSun{0.48f, 0.62f, -0.62f}; ///< Towards the sun, world space; normalised when drawn.

    /// Morning to afternoon light.
    static Lighting Day();
    /// Evening light.
    static Lighting Dusk();
    /// Blends two settings; `t` is clamped to 0..1.
    static Lighting Lerp(const Lighting& a, const Lighting& b, float t);
    /// The light reaching a surface with unit normal `n`, before glow.
    [[nodiscard]] Vec3 At(Vec3 n) const;
};

} // namespace engine
