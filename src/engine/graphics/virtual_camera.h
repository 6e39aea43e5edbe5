#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {

/// The optics a virtual camera gives the real one.
struct Lens {
    float fieldOfView = 60;     ///< Vertical, degrees.
    float orthographicSize = 5; ///< Half height in metres.
    float nearClip = 0.15f;
    float farClip = 100;
};

/// Camera shake: smooth noise on the camera's position and rotation. The gains scale a base shake
/// of `positionAmplitude` metres and `rotationAmplitude` degrees at `frequency` hertz; zero gains are still.
struct CameraNoise {
    float amplitudeGain = 0;
    float frequencyGain = 0;
    float positionAmplitude = 0.02f;
    float rotationAmplitude = 1.0f;
    float frequency = 1.0f;

    /// The offsets at time `t` seconds.
    void Sample(float t, Vec3& position, Vec3& eulerDegrees) const;
};

/// A place the real camera can be: its object's transform and a lens. Among the enabled ones
/// the one of highest priority (the latest enabled on a tie) drives each `CameraBrain`.
class VirtualCamera final : public Component {
public:
    int priority = 10;
    Lens lens;
    CameraNoise noise;

    [[nodiscard]] std::uint64_t EnableSerial() const { return _serial; }

private:
    void OnEnable() override;
    void OnDisable() override;
    std::uint64_t _serial = 0;
};

} // namespace engine
