/*
 * Reads a float through a temporary modifier that expires by comparing the game clock with its
 * stop time. Nothing removes an expired modifier; it stays stored, unused, until another replaces
 * it. Only SetDefaultValue raises the update, so a modifier starting or ending is seen just by
 * reading Value again.
 */
#include "game/framework/observables/observable_modified_float.h"

#include "engine/scene/application.h"

#include <cmath>

namespace Drovi::Utils {

namespace {
float Now() {
    engine::Application* app = engine::Application::Current();
    return app ? app->GetTime().time : 0.0f;
}
} // namespace

float FloatCurvedMultiplier::Sample(float input) {
    // With Value 3 and input 10, mod is 20: curve 0 yields 10 and curve 1 yields 30.
    mod = Value * input - input;
    // With Duration 4 and one second left, t is 0.75.
    t = 1 - (TimeToStop - Now()) / Duration;
    return input + mod * Curve.Evaluate(t);
}

float ObservableModifiedFloat::Value() const {
    return Now() < modifier->TimeToStop ? modifier->Sample(_value) : _value;
}

void ObservableModifiedFloat::SetDefaultValue(float value) {
    // NaN differs from itself, so the second test stops a repeated NaN from being announced.
    if (value == _value || (std::isnan(value) && std::isnan(_value))) return;
    _value = value;
    OnUpdatedEvent.Invoke(value);
}

void ObservableModifiedFloat::IncrementModifier(float value, float duration, float currentTime) {
    // The caller's currentTime must come from the clock that Now reads, because Value compares the
    // two.
    modifier = std::make_shared<FloatIncrement>(value, duration, currentTime + duration);
}

void ObservableModifiedFloat::MultiplyModifier(float value, float duration, float currentTime) {
    modifier = std::make_shared<FloatMultiplier>(value, duration, currentTime + duration);
}

void ObservableModifiedFloat::CurvedMultiplyModifier(float multiplier, float duration, engine::Curve curve) {
    modifier = std::make_shared<FloatCurvedMultiplier>(multiplier, duration, Now() + duration, std::move(curve));
}

} // namespace Drovi::Utils
