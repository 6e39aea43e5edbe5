/*
 * Restarts the button's press animation, hands the press to the register and then announces it;
 * without a register a tap does nothing.
 */
#include "game/till/cash_button.h"

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "game/framework/events/game_events.h"
#include "game/till/cash_register.h"

void CashButton::OnFirstFrame() {
    if (!_anim) _anim = Get<engine::Animation>();
}

void CashButton::TapInteract() {
    if (!_cashRegister) return;
    if (_anim) {
        _anim->Stop();
        _anim->Play();
    }
    _cashRegister->ButtonClicked(*this);
    GameEvents::OnCashButtonClicked.Invoke();
    // Command codes are sorted by value too: 100 counts as paper, 0 and -1 as cents.
    if (_nominal >= 1) {
        GameEvents::OnCashPaperButtonClicked.Invoke();
    } else {
        GameEvents::OnCashCentButtonClicked.Invoke();
    }
}
