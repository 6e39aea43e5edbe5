#pragma once

#include "engine/core/math.h"

#include <algorithm>

namespace Drovi::UI::Particles {

/// One particle: a value record, updated in place.
struct ParticleUI {
    float PlaybackTime = 0; ///< The system's time at birth, seconds.
    float Lifetime = 0;     ///< Seconds of life left.
    float StartLifetime = 0;
    float StartSpeed = 0;
    float StartSize = 0;
    float StartRotation = 0; ///< Degrees.
    engine::Color StartColor;
    engine::Vec2 Position{0};
    float Size = 0;
    float Rotation = 0; ///< Degrees, counter-clockwise.
    engine::Color Color;
    engine::Vec2 Direction{0, 1};
    float Speed = 0;           ///< Canvas units per second.
    float AngularVelocity = 0; ///< Degrees per second.
    bool IsBorn = true;        ///< Until the particle's first update.

    [[nodiscard]] bool IsAlive() const { return Lifetime > 0; }
    [[nodiscard]] bool IsDead() const { return Lifetime <= 0; }
    /// The share of its life used, 0..1.
    [[nodiscard]] float NormalizedLifetime() const {
        return StartLifetime > 0 ? std::clamp(1 - Lifetime / StartLifetime, 0.0f, 1.0f) : 1.0f;
    }
};

} // namespace Drovi::UI::Particles
