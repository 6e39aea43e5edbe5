#pragma once

#include <cstdint>

namespace engine {

enum class HapticPreset : std::uint8_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    SoftImpact,
};

/// The device's vibration. Where the device has none, every call does nothing.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticPreset preset) = 0;
    /// Intensity and sharpness are 0..1; sharpness moves the feel from a dull rumble to a crisp buzz.
    virtual void PlayConstant(float intensity, float sharpness, float seconds) = 0;
    /// One short accented pulse.
    virtual void PlayEmphasis(float intensity, float sharpness) = 0;
    virtual void Stop() = 0;
};

} // namespace engine
