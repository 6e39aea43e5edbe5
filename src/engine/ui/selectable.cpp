/*
 * Tracks the finger that holds a control and shows it through a tint and a spring on the scale.
 * The pointer events set the held and over flags and call ApplyTint at once; OnFrame then moves
 * the scale toward the value those flags ask for until it settles. A press starts the animation,
 * and settling or disabling ends it.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // Dropping the hold also lets a running spring return to rest.
    if (!interactable) _held = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // The disabled look wins over the pressed one. A held control whose finger slid off gets the
    // plain tint.
    if (!IsInteractable()) {
        graphic->SetTint(disabledTint);
    } else if (_held && _over) {
        graphic->SetTint(pressedTint);
    } else {
        graphic->SetTint(Color::White);
    }
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (!IsInteractable()) return;
    // During a running spring the current scale is a squeezed one; taking it as the rest scale
    // would shrink the control a little more with each quick press.
    if (!_animating) _restScale = GetTransform().LocalScale();
    _held = true;
    _over = true;
    _finger = event.pointerId;
    _animating = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.pointerId != _finger) return;
    _held = false;
    _finger = -1;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData& event) {
    if (event.pointerId == _finger) {
        _over = true;
        ApplyTint();
    }
}

void Selectable::OnPointerExit(PointerEventData& event) {
    if (event.pointerId == _finger) {
        _over = false;
        ApplyTint();
    }
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    _held = false;
    _finger = -1;
    if (_animating) {
        // The frame updates that would finish the spring stop here, so the rest scale is put back
        // directly.
        GetTransform().SetLocalScale(_restScale);
        _animating = false;
        _scale = 1;
        _velocity = 0;
    }
}

void Selectable::OnFrame() {
    if (!_animating) return;
    // The disabled look can change through canvas groups without telling the control.
    ApplyTint();
    const float target = _held && _over ? pressScale : 1.0f;
    // A lightly damped spring: the press sinks in, the release bounces back a little past rest.
    const float dt = std::min(GetTime().unscaledDeltaTime, 1.0f / 30.0f);
    const float stiffness = springSpeed * springSpeed;
    const float damping = springSpeed; // half of critical damping
    _velocity += (stiffness * (target - _scale) - damping * _velocity) * dt;
    _scale += _velocity * dt;
    // While held the spring keeps running, so sliding off and back on is still animated.
    if (!_held && std::abs(_scale - 1.0f) < 0.0005f && std::abs(_velocity) < 0.01f) {
        _scale = 1;
        _velocity = 0;
        _animating = false;
    }
    GetTransform().SetLocalScale({_restScale.x * _scale, _restScale.y * _scale, _restScale.z});
}

} // namespace engine
