#pragma once

#include "engine/core/callback.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

/// A value between a minimum and a maximum set by dragging along the control. The fill stretches
/// from the start to the value and the handle sits at the value.
class Slider final : public Selectable, public DragHandler {
public:
    enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() { pressScale = 1; }

    CallbackList<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    [[nodiscard]] float Value() const { return _value; }
    /// Clamps (and rounds with whole numbers) and notifies when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float MinValue() const { return _min; }
    [[nodiscard]] float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    /// The value as a fraction of the range, 0..1.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnFirstFrame() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& event);
    [[nodiscard]] RectTransform* Track() const;

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
};

} // namespace engine
