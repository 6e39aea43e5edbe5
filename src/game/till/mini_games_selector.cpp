/*
 * Forwards each till request to the register or terminal, skipping whichever is not assigned.
 */
#include "game/till/mini_games_selector.h"

#include "engine/scene/scene_object.h"
#include "game/till/cash_register.h"
#include "game/till/terminal.h"

void MiniGamesSelector::OnEnable() {
    if (_terminal) _terminal->Owner().SetActive(false);
}

void MiniGamesSelector::SetUpCashRegister(float price) {
    if (_register) _register->SetUp(price, CashRegister::PaymentScreen::Cash);
}

void MiniGamesSelector::SetUpTerminal(float price) {
    // OnEnable leaves the terminal's object inactive, so it is switched on here before its SetUp
    // plays the opening animation and fills the amount.
    if (_terminal) _terminal->Owner().SetActive(true);
    if (_register) _register->SetUp(price, CashRegister::PaymentScreen::Card);
    if (_terminal) _terminal->SetUp(price);
}

void MiniGamesSelector::SetUpCheckout(std::string_view productName, float price) {
    if (_register) _register->SetUp(productName, price);
}
