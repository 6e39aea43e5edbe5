/*
 * Provides two light presets, a blend between them and the light formula for one normal.
 */
#include "engine/graphics/lighting.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

Lighting Lighting::Day() { return {}; }

Lighting Lighting::Dusk() {
    return {{0.76f, 0.69f, 0.84f}, {0.64f, 0.50f, 0.62f}, {0.40f, 0.32f, 0.14f}, {0.50f, 0.55f, -0.67f}};
}

Lighting Lighting::Lerp(const Lighting& a, const Lighting& b, float t) {
    // Both directions are normalised before mixing so that length does not weight the blend; the
    // mixed one can be shorter, so `At` normalises again.
    t = Clamp01(t);
    return {glm::mix(a.sky, b.sky, t), glm::mix(a.ground, b.ground, t), glm::mix(a.sun, b.sun, t),
            glm::mix(glm::normalize(a.toSun), glm::normalize(b.toSun), t)};
}

Vec3 Lighting::At(Vec3 n) const {
    const float up = 0.5f + 0.5f * n.y;
    return glm::mix(ground, sky, up) + sun * std::max(0.0f, glm::dot(n, glm::normalize(toSun)));
}

} // namespace engine
