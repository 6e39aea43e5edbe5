#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class RectTransform;

/// Scrolls a content rect inside a viewport by dragging: the content follows the finger, keeps
/// moving with inertia after release, and is pulled back (elastic) or held (clamped) at its ends.
class ScrollRect final : public Component,
                         public PointerDownHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
public:
    enum class Movement : std::uint8_t { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible area; the scroll rect's own rect when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Seconds the content takes, roughly, to spring back from beyond an end.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the velocity kept after one second of coasting.
    float decelerationRate = 0.135f;
    CallbackList<Vec2> onValueChanged;

    /// Content position as 0..1 on each axis: 0 shows the left or bottom end, 1 the right or top.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    void SetHorizontalNormalizedPosition(float x);
    /// Canvas units per second.
    [[nodiscard]] Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    [[nodiscard]] bool Dragging() const { return _dragging; }

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    [[nodiscard]] RectTransform* View() const;
    /// Content bounds in the viewport's space, grown to the view's size when smaller.
    void Bounds(Rect& view, Rect& contentBounds) const;
    /// How far the content must move by to be back within the ends after moving by `delta`.
    [[nodiscard]] Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    [[nodiscard]] Vec2 PointerInView(const PointerEventData& event) const;

    Vec2 _velocity{0};
    Vec2 _pointerStart{0};
    Vec2 _contentStart{0};
    Vec2 _previousPosition{0};
    bool _dragging = false;
    int _finger = -1;
};

} // namespace engine
