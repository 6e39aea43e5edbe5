/*
 * Ties the wallet's visibility to its button: Show attaches the press listener along with full
 * opacity, while Hide drops every listener on the button and leaves the group at its hidden
 * opacity.
 */
#include "game/screens/wallet_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

void WalletUI::AddPressed() {
    if (OnAdd) OnAdd();
}

void WalletUI::Show() {
    SetActive(true);
    if (_canvasGroup) _canvasGroup->alpha = 1;
    if (_addButton) {
        const engine::Callback<> pressed(this, &WalletUI::AddPressed);
        _addButton->onClick.Remove(pressed);
        _addButton->onClick.Add(pressed);
    }
}

void WalletUI::Hide() {
    SetActive(false);
    if (_canvasGroup) _canvasGroup->alpha = _hideAlpha;
    if (_addButton) _addButton->onClick.Clear();
}
