/*
 * Sends a click with a positive delay through a routine, with one flag turning away further clicks
 * meanwhile.
 */
#include "game/widgets/d_button.h"

namespace Drovi::UI::Components {

void DButton::OnPointerClick(engine::PointerEventData& event) {
    if (ClickDelayInS <= 0) {
        engine::Button::OnPointerClick(event);
        return;
    }
    if (_clicked) return;
    StartRoutine(DelayedClick(event));
    _clicked = true;
}

engine::Routine DButton::DelayedClick(engine::PointerEventData event) {
    auto wait = engine::RealSeconds(ClickDelayInS);
    co_await wait;
    _clicked = false;
    engine::Button::OnPointerClick(event);
}

void DButton::OnDisable() {
    // The dropped routine can no longer clear this flag, and leaving it set would block clicks
    // once the button is enabled again.
    _clicked = false;
    engine::Button::OnDisable();
}

} // namespace Drovi::UI::Components
