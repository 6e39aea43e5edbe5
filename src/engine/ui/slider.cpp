/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Changes
 * of value, range or rounding meet in Set, which limits the value, updates the visuals and then
 * notifies. Pointer input takes the other way round: FollowPointer turns a screen position into a
 * fraction of the track and passes it on through SetNormalizedValue.
 */
#include "engine/ui/slider.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Fits the old value into the new range, which notifies the listeners if it had to move.
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A range with min above max works too: from 10 to 0, the
    // value 10 gives 0.
    return _max == _min ? 0.0f : std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float value, bool notify) {
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    value = std::clamp(value, lo, hi);
    if (_wholeNumbers) value = std::round(value);
    const bool changed = value != _value;
    _value = value;
    // Runs even for an unchanged value, since a new range moves the fill as well, and before the
    // callback, so listeners find the visuals up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (auto* fill = fillRect.Get()) {
        Vec2 min(0), max(1);
        if (reverse) {
            // At t = 0.25 a reversed fill spans 0.75 to 1, growing from the far end.
            min[axis] = 1 - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchors(min, max);
    }
    if (auto* handle = handleRect.Get()) {
        Vec2 min(0), max(1);
        // Equal anchors pin the handle to one point along the track, while it stretches with the
        // track across it.
        min[axis] = max[axis] = reverse ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

RectTransform* Slider::Track() const {
    // The fill's or the handle's parent is the track; without them the slider's own rect.
    if (auto* fill = fillRect.Get(); fill && fill->ParentRect()) return fill->ParentRect();
    if (auto* handle = handleRect.Get(); handle && handle->ParentRect()) return handle->ParentRect();
    return Owner().Get<RectTransform>().Get();
}

void Slider::FollowPointer(const PointerEventData& event) {
    RectTransform* track = Track();
    if (!track) return;
    const Rect r = track->GetRect();
    const Vec2 local = track->WorldToLocal(event.position);
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Measured from the track's low edge. On a track 200 wide with a centred pivot, r.x is -100,
    // so a local x of 50 gives 0.75, or 0.25 when reversed.
    float t =
        vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // The value follows the finger from its first movement, without a jump at the drag threshold.
    event.useDragThreshold = false;
    FollowPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

} // namespace engine
