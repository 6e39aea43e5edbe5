#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Graphic;

/// Base of the controls: whether they can be used, and the look of being held (the object
/// shrinks a little and its target graphic darkens, then springs back) and of being disabled.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, active, and not locked by a canvas group above.
    [[nodiscard]] bool IsInteractable() const;
    /// The graphic tinted by the press and disabled looks.
    Ref<Graphic> targetGraphic;
    Color pressedTint = Color::Rgb(0.82f, 0.82f, 0.82f);
    Color disabledTint = Color::Rgb(0.75f, 0.72f, 0.76f, 0.6f);
    /// Scale while held, relative to the scale at the press.
    float pressScale = 0.95f;
    /// Angular frequency of the press spring, in radians per second.
    float springSpeed = 20;
    /// Whether a finger holds the control down (over it or not).
    [[nodiscard]] bool IsHeld() const { return _held; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ApplyTint();

private:
    bool _interactable = true;
    bool _held = false;
    bool _over = false;
    int _finger = -1;
    float _scale = 1;
    float _velocity = 0;
    Vec3 _restScale{1};
    bool _animating = false;
};

} // namespace engine
