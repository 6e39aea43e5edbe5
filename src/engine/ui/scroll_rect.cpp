/*
 * Moves the content by writing its anchored position, from a drag, from the per-frame spring and
 * coasting, or from a normalized position. Bounds brings the content into the viewport's local
 * space, and Offset turns that into the correction needed at the ends; the rest builds on these
 * two. A drag records its start in OnBeginDrag, and OnDrag places the content from there.
 * OnLateFrame measures the velocity during the drag and uses it up after the release. Moves pass
 * through SetContentPosition, which reports them to the listeners.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// The rubber-band pull: the further past the end, the less the content follows.
float Rubber(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows with the distance but stays below viewSize, and keeps the sign. With a view of 100, a
    // pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

/// A critically damped approach of `current` to `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // The step went past the target, so it stops there instead of swinging back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}
} // namespace

RectTransform* ScrollRect::View() const {
    if (auto* v = viewport.Get()) return v;
    return Owner().Get<RectTransform>().Get();
}

void ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    view = v ? v->GetRect() : Rect{};
    // Equal bounds leave nothing to correct or scroll, so callers need no null check of their own
    // for this case.
    if (!c || !v) {
        contentBounds = view;
        return;
    }
    // Corners of the content in the viewport's local space.
    const auto corners = c->WorldCorners();
    Vec2 min(1e30f), max(-1e30f);
    for (const Vec3& w : corners) {
        const Vec2 p = v->WorldToLocal(Vec2(w));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Content smaller than the view sits by its pivot inside it.
    const Vec2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.Size()[axis] - (max[axis] - min[axis]);
        if (excess > 0) {
            // Afterwards the bounds are at least as large as the view on both axes, which Offset
            // relies on. With a view of 100, content of 60 and pivot 1, the 40 spare units all go
            // below, so the content is held at the top.
            min[axis] -= excess * pivot[axis];
            max[axis] += excess * (1 - pivot[axis]);
        }
    }
    contentBounds = {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    Rect view, bounds;
    Bounds(view, bounds);
    Vec2 offset(0);
    if (movement == Movement::Unrestricted) return offset;
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = bounds.Min()[axis] + delta[axis], max = bounds.Max()[axis] + delta[axis];
        // A gap at the low end gives a negative correction, one at the high end a positive one.
        // Bounds of 10 to 310 in a view of 0 to 100 give -10. Both gaps cannot occur together, and
        // the small tolerance keeps rounding errors from counting as a gap.
        if (min > view.Min()[axis] + 0.001f) {
            offset[axis] = view.Min()[axis] - min;
        } else if (max < view.Max()[axis] - 0.001f) {
            offset[axis] = view.Max()[axis] - max;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 p = c->AnchoredPosition();
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
    // Listeners hear of real moves only, and get the position as it is after the move.
    if (p == c->AnchoredPosition()) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::PointerInView(const PointerEventData& event) const {
    RectTransform* v = View();
    return v ? v->WorldToLocal(event.position) : event.position;
}

void ScrollRect::OnPointerDown(PointerEventData& /*event*/) { _velocity = Vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!content) return;
    _dragging = true;
    _finger = event.pointerId;
    // From the press, so that the content keeps to the finger across the drag threshold.
    PointerEventData press = event;
    press.position = event.pressPosition;
    _pointerStart = PointerInView(press);
    _contentStart = content->AnchoredPosition();
    // The first velocity sample in OnLateFrame is measured from here, not from a place left over
    // from before the drag.
    _previousPosition = _contentStart;
    _velocity = Vec2(0);
}

void ScrollRect::OnDrag(PointerEventData& event) {
    // Other fingers are ignored, since the recorded start belongs to the one that began the drag.
    if (!_dragging || event.pointerId != _finger || !content) return;
    // Content moves in its parent's units; the view is normally that parent.
    Vec2 position = _contentStart + (PointerInView(event) - _pointerStart);
    // Offset expects a movement from the current place, while position is absolute. Adding the
    // result puts the content exactly at the end it had passed.
    const Vec2 offset = Offset(position - content->AnchoredPosition());
    position += offset;
    if (movement == Movement::Elastic) {
        Rect view, bounds;
        Bounds(view, bounds);
        // Gives back part of the distance just removed. Pulled 100 past the end of a 100 wide
        // view, offset is -100 and the content rests about 35.5 beyond the end.
        if (offset.x != 0) position.x -= Rubber(offset.x, view.width);
        if (offset.y != 0) position.y -= Rubber(offset.y, view.height);
    }
    SetContentPosition(position);
}

// The velocity is kept, so OnLateFrame can coast or spring back from it.
void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.pointerId == _finger) {
        _dragging = false;
        _finger = -1;
    }
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _finger = -1;
    _velocity = Vec2(0);
}

void ScrollRect::OnLateFrame() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = GetTime().unscaledDeltaTime;
    // The velocity sample below divides by dt.
    if (dt <= 0) return;
    const Vec2 offset = Offset(Vec2(0));
    if (!_dragging && (offset != Vec2(0) || _velocity != Vec2(0))) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement == Movement::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                // The target is the nearest resting place. The coasting velocity is carried into
                // the spring, so content that runs past an end slows down and returns without a
                // jolt.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, however many frames that took.
                _velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) position += Offset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        const Vec2 current = c->AnchoredPosition();
        const Vec2 newVelocity = (current - _previousPosition) / dt;
        // Blends in a part of the new sample, about a sixth at 60 frames per second, so one uneven
        // frame before the release does not decide the throw. The cap prevents overshoot on frames
        // longer than 0.1 seconds.
        _velocity = _velocity + (newVelocity - _velocity) * std::min(1.0f, dt * 10);
    }
    _previousPosition = c->AnchoredPosition();
}

Vec2 ScrollRect::NormalizedPosition() const {
    Rect view, bounds;
    Bounds(view, bounds);
    Vec2 result(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = bounds.Size()[axis] - view.Size()[axis];
        // Without room to scroll the division is skipped and the answer is one end or the other.
        if (range <= 0.001f) {
            result[axis] = view.Min()[axis] > bounds.Min()[axis] ? 1.0f : 0.0f;
            continue;
        }
        // A view of 0 to 100 over bounds of -50 to 250 has a range of 200 and gives 50 / 200 =
        // 0.25.
        result[axis] = (view.Min()[axis] - bounds.Min()[axis]) / range;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view, bounds;
    Bounds(view, bounds);
    Vec2 p = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = bounds.Size()[axis] - view.Size()[axis];
        const float wanted = view.Min()[axis] - position[axis] * range; // bounds min for that position
        p[axis] += wanted - bounds.Min()[axis];
    }
    const bool h = horizontal, v = vertical;
    // SetContentPosition skips locked axes, but a position set from code applies to both, so the
    // locks are lifted for this one call.
    horizontal = vertical = true;
    SetContentPosition(p);
    horizontal = h;
    vertical = v;
    // Leftover coasting would carry the content away from the requested place.
    _velocity = Vec2(0);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

} // namespace engine
