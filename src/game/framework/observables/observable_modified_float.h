#pragma once

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "game/framework/observables/float_modifier.h"

#include <memory>

namespace Drovi::Utils {

/// A float with one time-limited modifier at a time: while the game time is below the modifier's
/// stop time the value is the modifier's sample of the default, afterwards the default itself.
class ObservableModifiedFloat {
public:
    ObservableModifiedFloat() = default;
    explicit ObservableModifiedFloat(float value)
        : _value(value) {}

    [[nodiscard]] float Value() const;
    [[nodiscard]] float DefaultValue() const { return _value; }
    /// An equal value (NaN equals NaN) changes nothing; another is stored and announced.
    void SetDefaultValue(float value);

    void IncrementModifier(float value, float duration, float currentTime);
    void MultiplyModifier(float value, float duration, float currentTime);
    /// Times the multiplier from the current game time.
    void CurvedMultiplyModifier(float multiplier, float duration, engine::Curve curve);
    [[nodiscard]] const FloatModifier& Modifier() const { return *modifier; }

    engine::CallbackList<float> OnUpdatedEvent;

private:
    float _value = 0;
    std::shared_ptr<FloatModifier> modifier = std::make_shared<FloatModifier>();
};

} // namespace Drovi::Utils
