#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <cmath>

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    if (!interactable) _held = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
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
        GetTransform().SetLocalScale(_restScale);
        _animating = false;
        _scale = 1;
    }
}

void Selectable::OnFrame() {
    if (!_animating) return;
    // The disabled look can change through canvas groups without telling the control.
    ApplyTint();
    const float target = _held && _over ? pressScale : 1.0f;
    const float k = 1.0f - std::exp(-springSpeed * GetTime().unscaledDeltaTime);
    _scale += (target - _scale) * k;
    if (!_held && std::abs(_scale - 1.0f) < 0.001f) {
        _scale = 1;
        _animating = false;
    }
    GetTransform().SetLocalScale({_restScale.x * _scale, _restScale.y * _scale, _restScale.z});
}

} // namespace engine
