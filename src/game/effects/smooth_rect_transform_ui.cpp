/*
 * Looks up its own rect when enabled, then late in each frame moves every layout value, the
 * rotation and the scale the same share of the remaining way to their goals, so the motion slows
 * as it nears them.
 */
#include "game/effects/smooth_rect_transform_ui.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void SmoothRectTransformUI::OnEnable() { _rectTransform = Get<engine::RectTransform>(); }

void SmoothRectTransformUI::OnLateFrame() {
    if (!_targetRectTransform || !_rectTransform) return;
    // At speed 5 a frame of 0.02 s covers 0.1 of the remaining way. A frame of 0.3 s would give
    // 1.5, and the clamp makes it land on the target instead of overshooting.
    const float c = std::clamp(GetTime().deltaTime * _followSpeed, 0.0f, 1.0f);
    engine::RectTransform& own = *_rectTransform;
    const engine::RectTransform& target = *_targetRectTransform;
    auto toward = [c](engine::Vec2 from, engine::Vec2 to) { return from + (to - from) * c; };
    own.SetAnchoredPosition(toward(own.AnchoredPosition(), target.AnchoredPosition()));
    own.SetSizeDelta(toward(own.SizeDelta(), target.SizeDelta()));
    own.SetAnchorMax(toward(own.AnchorMax(), target.AnchorMax()));
    own.SetAnchorMin(toward(own.AnchorMin(), target.AnchorMin()));
    engine::Transform& transform = GetTransform();
    transform.SetRotation(engine::Nlerp(transform.Rotation(), target.GetTransform().Rotation(), c));
    own.SetPivot(toward(own.Pivot(), target.Pivot()));
    const engine::Vec3 scale = transform.LocalScale();
    const engine::Vec3 goal = SmoothToZero ? engine::Vec3(0) : engine::Vec3(1);
    transform.SetLocalScale(scale + (goal - scale) * c);
}
