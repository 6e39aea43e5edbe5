/*
 * Routes vibration requests to the device's haptics, which are looked up anew on each call. A
 * HapticData request runs as a routine: Play waits out the delay, then picks a preset, a constant
 * vibration or the Pulse routine, which samples the curves frame by frame.
 */
#include "game/feedback/feedback_service.h"

#include "engine/audio/haptics.h"
#include "engine/scene/application.h"
#include "game/framework/utils/extension_methods.h"

namespace {

engine::Haptics* Device() {
    engine::Application* app = engine::Application::Current();
    return app ? app->Device<engine::Haptics>() : nullptr;
}

} // namespace

void FeedbackService::Haptic(FeedbackHapticTypes type) {
    engine::Haptics* device = Device();
    if (!_enabled || !device) return;
    switch (type) {
    case FeedbackHapticTypes::LightImpact:
        device->Play(engine::HapticPreset::LightImpact);
        break;
    case FeedbackHapticTypes::MediumImpact:
        device->Play(engine::HapticPreset::MediumImpact);
        break;
    case FeedbackHapticTypes::HeavyImpact:
        device->Play(engine::HapticPreset::HeavyImpact);
        break;
    case FeedbackHapticTypes::Selection:
        device->Play(engine::HapticPreset::Selection);
        break;
    case FeedbackHapticTypes::Success:
        device->Play(engine::HapticPreset::Success);
        break;
    case FeedbackHapticTypes::Warning:
        device->Play(engine::HapticPreset::Warning);
        break;
    case FeedbackHapticTypes::Failure:
        device->Play(engine::HapticPreset::Failure);
        break;
    case FeedbackHapticTypes::Soft:
        device->Play(engine::HapticPreset::SoftImpact);
        break;
    case FeedbackHapticTypes::None:
        break;
    }
}

void FeedbackService::Haptic(float intensity, float sharpness) {
    if (engine::Haptics* device = Device()) device->PlayEmphasis(intensity, sharpness);
}

void FeedbackService::Haptic(const HapticData& hapticData) {
    if (_enabled) StartRoutine(Play(hapticData));
}

void FeedbackService::HapticLimited(FeedbackHapticTypes type) {
    const auto index = static_cast<std::size_t>(type);
    // The table covers only values 0 to 2, the three impacts, so a type such as Selection (3)
    // returns here without playing.
    if (index >= _limitInfo.size()) return;
    const float now = engine::Application::Get().GetTime().time;
    LimitInfo& limit = _limitInfo[index];
    // The starting time of minus infinity lets the first request through. After a light impact at
    // 2.0 s, one at 2.05 s is dropped and one at 2.15 s plays; a dropped request leaves the stored
    // time alone.
    if (now > limit.LastActivationTime + limit.Delay) {
        Haptic(type);
        limit.LastActivationTime = now;
    }
}

void FeedbackService::StartContinuousHaptic(float intensity, float sharpness, float duration) {
    engine::Haptics* device = Device();
    if (!device) return;
    device->Stop();
    device->PlayConstant(intensity, sharpness, duration);
}

void FeedbackService::StopContinuousHaptic() {
    if (engine::Haptics* device = Device()) device->Stop();
}

// Takes its data by value because the routine outlives the call that started it, and the caller's
// reference may be gone after the delay.
engine::Routine FeedbackService::Play(HapticData data) {
    co_await engine::Seconds(data.PlayDelay);
    if (!data.IsCustomHaptic) {
        Haptic(data.HapticType);
    } else if (ExtensionMethods::IsConstantCurve(data.CustomIntensity) &&
               ExtensionMethods::IsConstantCurve(data.CustomSharpness)) {
        // Both curves are constant here, so their value at 0 holds for the whole duration.
        StartContinuousHaptic(data.CustomIntensity.Evaluate(0), data.CustomSharpness.Evaluate(0), data.CustomDuration);
    } else {
        StartRoutine(Pulse(std::move(data)));
    }
}

engine::Routine FeedbackService::Pulse(HapticData data) {
    float t = 0;
    double lastPulse = 0;
    const engine::Time& time = engine::Application::Get().GetTime();
    while (t < 1) {
        // The share of the duration that has passed, which is also the curves' time: with a
        // duration of 2 s and frames of 0.02 s, each frame adds 0.01.
        t += time.deltaTime / data.CustomDuration;
        // Pulses are spaced in real time, while progress follows the frame's delta time. A
        // DelayPerTick of 0.1 allows at most about ten pulses a second.
        if (time.realtimeSinceStartup > lastPulse + data.DelayPerTick) {
            lastPulse = time.realtimeSinceStartup;
            Haptic(data.CustomIntensity.Evaluate(t), data.CustomSharpness.Evaluate(t));
        }
        co_await engine::NextFrame();
    }
}
