/*
 * Moves its own transform to an edge of the target rect after the frame's other updates. OnEnable
 * finds the canvas whose scale turns rect sizes into position units, and without a target or
 * canvas nothing moves.
 */
#include "game/widgets/ui_lock_to_object.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void UILockToObject::OnEnable() {
    _rectTransform = Get<engine::RectTransform>();
    _canvas = GetInParent<engine::Canvas>();
}

void UILockToObject::OnLateFrame() {
    if (!_target || !_canvas) return;
    const engine::Vec2 size = _target->SizeDelta();
    _offset = {0, 0};
    switch (TargetAnchor) {
    case Anchor::Top:
        _offset.y = 0.5f * size.y;
        break;
    case Anchor::Bottom:
        _offset.y = -0.5f * size.y;
        break;
    case Anchor::Left:
        _offset.x = -0.5f * size.x;
        break;
    case Anchor::Right:
        _offset.x = 0.5f * size.x;
        break;
    }
    const engine::Vec3 target = _target->GetTransform().Position();
    // With a height of 100, the Top anchor, no further offset and a scale of 2, y becomes the
    // target's y plus 100.
    _position = engine::Vec2(target.x, target.y) + (_offset + _targetOffset) * _canvas->ScaleFactor();
    const engine::Vec3 own = GetTransform().Position();
    if (_lockX) _position.x = own.x;
    if (_lockY) _position.y = own.y;
    const engine::Vec2 d = _position - _lastPosition;
    // Compares squared lengths, so moves shorter than about 0.00001 leave the transform untouched.
    if (glm::dot(d, d) < 9.99999944e-11f) return;
    GetTransform().SetPosition({_position.x, _position.y, 0});
    _lastPosition = _position;
}
