/*
 * Turns haptic calls into two-motor rumble on one SDL device. The constructor opens the first
 * device that can rumble and keeps it until destruction. Presets, constant effects and emphasis
 * all become a low strength, a high strength and a duration, which Rumble sends to whichever
 * handle is set.
 */
#include "platform/audio/sdl_haptics.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

// At most one of the two handles is set, and both stay null when nothing that rumbles was found.
struct SdlHaptics::Device {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
};

namespace {

struct Pulse {
    float low, high;
    std::uint32_t ms;
};

/// How each preset feels: a short light tick for a selection, firmer and longer as the event grows.
Pulse PulseFor(HapticPreset preset) {

    switch (preset) {
    case HapticPreset::Selection:
        return {0.0f, 0.35f, 20};
    case HapticPreset::Success:
        return {0.3f, 0.6f, 90};
    case HapticPreset::Warning:
        return {0.5f, 0.5f, 140};
    case HapticPreset::Failure:
        return {0.8f, 0.4f, 220};
    case HapticPreset::LightImpact:
        return {0.2f, 0.4f, 30};
    case HapticPreset::MediumImpact:
        return {0.45f, 0.5f, 45};
    case HapticPreset::HeavyImpact:
        return {0.8f, 0.6f, 60};
    case HapticPreset::SoftImpact:
        return {0.3f, 0.1f, 40};
    }
    // A value outside the listed presets gives a pulse of no strength and no length.
    return {0, 0, 0};
}

// Maps 0..1 to SDL's 16-bit range after clamping: 0.35 gives 22937, and anything above 1 gives
// 65535.
Uint16 Amplitude(float v) { return static_cast<Uint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 0xFFFF)); }

} // namespace

SdlHaptics::SdlHaptics()
    : _device(std::make_unique<Device>()) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    // Remembered so that the destructor shuts down the subsystem only if it was started here.
    _initialised = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
                if (SDL_GameControllerHasRumble(c)) {
                    _device->controller = c;
                    return;
                }
                // A device without rumble is closed at once and the search goes on, so no unused
                // handle stays open.
                SDL_GameControllerClose(c);
            }
        } else if (SDL_Joystick* j = SDL_JoystickOpen(i)) {
            if (SDL_JoystickHasRumble(j)) {
                _device->joystick = j;
                return;
            }
            SDL_JoystickClose(j);
        }
    }
}

SdlHaptics::~SdlHaptics() {
    if (_device->controller) SDL_GameControllerClose(_device->controller);
    if (_device->joystick) SDL_JoystickClose(_device->joystick);
    if (_initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHaptics::Rumble(float low, float high, std::uint32_t milliseconds) {
    if (_device->controller) {
        SDL_GameControllerRumble(_device->controller, Amplitude(low), Amplitude(high), milliseconds);
    } else if (_device->joystick) {
        SDL_JoystickRumble(_device->joystick, Amplitude(low), Amplitude(high), milliseconds);
    }
}

bool SdlHaptics::HasDevice() const { return _device->controller || _device->joystick; }

void SdlHaptics::Play(HapticPreset preset) {
    const Pulse p = PulseFor(preset);
    Rumble(p.low, p.high, p.ms);
}

void SdlHaptics::PlayConstant(float intensity, float sharpness, float seconds) {
    // Sharpness shares the intensity between the motors: 0.8 at sharpness 0.25 gives 0.6 low and
    // 0.2 high. A negative duration becomes 0.
    const float s = std::clamp(sharpness, 0.0f, 1.0f);
    const auto ms = static_cast<std::uint32_t>(std::max(0.0f, seconds) * 1000.0f);
    Rumble(intensity * (1 - s), intensity * s, ms);
}

void SdlHaptics::PlayEmphasis(float intensity, float sharpness) {
    const float s = std::clamp(sharpness, 0.0f, 1.0f);
    Rumble(intensity * (1 - s), intensity * s, 50);
}

// A new rumble replaces the running one in SDL, so zero strengths end it early.
void SdlHaptics::Stop() { Rumble(0, 0, 0); }

} // namespace engine
