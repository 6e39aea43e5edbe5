#pragma once

#include "engine/audio/haptics.h"

#include <cstdint>
#include <memory>

namespace engine {

/// Vibration through SDL's rumble on the first game controller or joystick that has one.
/// With no such device every call does nothing.
class SdlHaptics final : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Play(HapticPreset preset) override;
    void PlayConstant(float intensity, float sharpness, float seconds) override;
    void PlayEmphasis(float intensity, float sharpness) override;
    void Stop() override;
    [[nodiscard]] bool HasDevice() const;

private:
    /// Runs both motors: `low` is the heavy motor, `high` the light one, each 0..1.
    void Rumble(float low, float high, std::uint32_t milliseconds);

    struct Device; ///< The opened controller or joystick.
    std::unique_ptr<Device> _device;
    bool _initialised = false;
};

} // namespace engine
