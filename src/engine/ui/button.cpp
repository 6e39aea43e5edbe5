/*
 * Turns a pointer click or a direct Press into feedback first and listeners second, and into
 * nothing while the button is not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*event*/) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClickFeedback.Invoke();
    onClick.Invoke();
}

} // namespace engine
