#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

#include <array>
#include <limits>

enum class FeedbackHapticTypes : std::int32_t {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
    Soft = 8,
};

/// A vibration as the listener assets describe it: a preset, or intensity and sharpness curves over
/// a duration, after a delay.
struct HapticData {
    bool IsCustomHaptic = false;
    FeedbackHapticTypes HapticType = FeedbackHapticTypes::LightImpact;
    float PlayDelay = 0; ///< Seconds of game time before it plays.
    engine::Curve CustomIntensity = engine::Curve::Linear(0, 1, 1, 1);
    engine::Curve CustomSharpness = engine::Curve::Linear(0, 1, 1, 1);
    float DelayPerTick = 0;   ///< Least real seconds between two pulses of a custom haptic.
    float CustomDuration = 1; ///< Seconds.

    HapticData() = default;
    explicit HapticData(FeedbackHapticTypes type)
        : HapticType(type) {}
    HapticData(float intensity, float sharpness, float duration)
        : IsCustomHaptic(true)
        , CustomIntensity(engine::Curve::Linear(0, intensity, 1, intensity))
        , CustomSharpness(engine::Curve::Linear(0, sharpness, 1, sharpness))
        , CustomDuration(duration) {}
    HapticData(engine::Curve intensity, engine::Curve sharpness, float duration)
        : IsCustomHaptic(true)
        , CustomIntensity(std::move(intensity))
        , CustomSharpness(std::move(sharpness))
        , CustomDuration(duration) {}
};

/// The game's vibrations.
class IFeedbackService {
public:
    virtual ~IFeedbackService() = default;
    virtual void Haptic(FeedbackHapticTypes type) = 0;
    virtual void Haptic(float intensity, float sharpness) = 0;
    virtual void Haptic(const HapticData& hapticData) = 0;
    virtual void HapticLimited(FeedbackHapticTypes type) = 0;
    virtual void StartContinuousHaptic(float intensity, float sharpness, float duration) = 0;
    virtual void StopContinuousHaptic() = 0;
    [[nodiscard]] virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

/// Turns vibration requests into calls on the device's haptics, nothing while switched off.
/// Impacts can be rate limited: light ones 0.1 s apart, medium and heavy 0.3 s.
class FeedbackService final : public engine::Component, public IFeedbackService {
public:
    static inline IFeedbackService* Instance = nullptr;

    struct LimitInfo {
        float LastActivationTime = -std::numeric_limits<float>::infinity();
        float Delay = 0;
    };

    void Haptic(FeedbackHapticTypes type) override;
    void Haptic(float intensity, float sharpness) override;
    void Haptic(const HapticData& hapticData) override;
    void HapticLimited(FeedbackHapticTypes type) override;
    void StartContinuousHaptic(float intensity, float sharpness, float duration) override;
    void StopContinuousHaptic() override;
    [[nodiscard]] bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    engine::Routine Play(HapticData data);
    engine::Routine Pulse(HapticData data);

    bool _enabled = false;
    std::array<LimitInfo, 3> _limitInfo{{{-std::numeric_limits<float>::infinity(), 0.1f},
                                         {-std::numeric_limits<float>::infinity(), 0.3f},
                                         {-std::numeric_limits<float>::infinity(), 0.3f}}};
};
