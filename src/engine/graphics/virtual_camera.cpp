/*
 * Lists virtual cameras while they are enabled and computes camera shake from time alone, so equal
 * times give equal offsets.
 */
#include "engine/graphics/virtual_camera.h"

#include "engine/graphics/render_registry.h"

#include <cmath>

namespace engine {

namespace {
std::uint64_t& SerialCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

/// Smooth noise in -1..1 from three incommensurate sines.
float Wave(float t, float phase) {
    // The weights 0.5, 0.3 and 0.2 add up to 1, which keeps the sum within -1..1.
    return (std::sin(t * 6.2832f + phase) * 0.5f + std::sin(t * 13.117f + phase * 1.7f) * 0.3f +
            std::sin(t * 23.31f + phase * 2.3f) * 0.2f);
}
} // namespace

void CameraNoise::Sample(float t, Vec3& position, Vec3& eulerDegrees) const {
    const float a = amplitudeGain;
    const float tt = t * frequency * frequencyGain;
    if (a == 0) {
        position = Vec3(0);
        eulerDegrees = Vec3(0);
        return;
    }
    // Each axis has its own phase, so the axes do not swing together.
    position = Vec3(Wave(tt, 0.1f), Wave(tt, 1.3f), Wave(tt, 2.9f)) * (positionAmplitude * a);
    eulerDegrees = Vec3(Wave(tt, 4.1f), Wave(tt, 5.3f), Wave(tt, 6.7f) * 0.5f) * (rotationAmplitude * a);
}

void VirtualCamera::OnEnable() {
    // Serials start at 1, and enabling again takes a new, higher one.
    _serial = ++SerialCounter();
    RenderRegistry<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() { RenderRegistry<VirtualCamera>::Remove(this); }

} // namespace engine
