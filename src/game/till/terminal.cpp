/*
 * Runs the card payment: SetUp writes the price on the display, the keys build up the typed text,
 * and Confirm compares the two. _cardPayment gates the keys from SetUp until the right amount is
 * confirmed. The belt's taps stay off longer, until PaymentComplete runs after the delay and
 * reports the result.
 */
#include "game/till/terminal.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/customers/customer.h"
#include "game/framework/events/game_events.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/products_on_belt.h"
#include "game/till/terminal_button.h"
#include "game/till/till_amounts.h"

#include <algorithm>

namespace {

constexpr const char* OPEN = "Open";
constexpr const char* PAYMENT_COMPLETE = "PaymentComplete";

/// The typed or shown amount with its comma read as a decimal point; 0 when it is no number.
float Read(std::string text) {
    // TillAmounts::Parse gets a point as the separator, while the display and the keys use a
    // comma.
    std::replace(text.begin(), text.end(), ',', '.');
    const auto value = TillAmounts::Parse(text);
    return value ? static_cast<float>(*value) : 0;
}

} // namespace

void Terminal::OnCreate() { _cashDesk = GetInParent<CashDeskSystem>(); }

void Terminal::SetUp(float price) {
    if (_animator) _animator->Play(OPEN);
    // A price of 12.5 is shown as "12,50": rounded to cents, written with two decimals, then given
    // a comma.
    std::string needed = engine::FormatNumber(static_cast<double>(TillAmounts::RoundCents(price)), "0.00");
    std::replace(needed.begin(), needed.end(), '.', ',');
    if (_neededValue) _neededValue->SetText(needed);
    for (const auto& key : Owner().GetAllInChildren<TerminalButton>(true))
        key->Prepare();
    _cardPayment = true;
    // Must follow SetText, because ReadAmounts takes the needed amount back from the display's
    // text.
    Refresh();
    if (ProductsOnBelt* belt = _cashDesk ? _cashDesk->Belt() : nullptr) belt->SetInteractableStatus(false);
}

void Terminal::ButtonClicked(int value) {
    // The keys answer only during a card payment, up to its right answer.
    if (!_cardPayment) return;
    if (value == CONFIRM) {
        Confirm();
    } else if (value == CLEAR) {
        inputStr.clear();
        currentInput = 0;
    } else if (value == COMMA) {
        // A second comma is ignored, as is anything typed once the text has reached INPUT_LIMIT.
        if (inputStr.size() < INPUT_LIMIT && inputStr.find(',') == std::string::npos) inputStr += ',';
    } else if (inputStr.size() < INPUT_LIMIT) {
        inputStr += engine::Format("{0}", value);
    }
    Refresh();
}

void Terminal::ReadAmounts() {
    // Both amounts pass through Read, so they can be compared exactly: typed "12,5" and shown
    // "12,50" both become 12.5.
    currentNeeded = _neededValue ? Read(_neededValue->GetText()) : 0;
    currentInput = Read(inputStr);
}

void Terminal::Refresh() {
    ReadAmounts();
    if (!_inputValue) return;
    _inputValue->SetText("$" + (inputStr.empty() ? std::string("0") : inputStr));
    _inputValue->SetColor(_inputColors[currentInput == currentNeeded ? 1 : 0]);
}

void Terminal::Confirm() {
    ReadAmounts();
    if (currentInput != currentNeeded) {
        if (_totalValue) {
            if (auto shake = _totalValue->Owner().Get<engine::Animation>()) shake->Play();
        }
        if (_hintAnimation) _hintAnimation->Play();
        // A wrong amount leaves the typed text and the payment as they are, so the player can
        // correct it and confirm again.
        return;
    }
    // Taken before currentInput is cleared; after that, the difference would be the whole price
    // instead of 0.
    completeLoss = currentNeeded - currentInput;
    inputStr.clear();
    currentInput = 0;
    // Locks the keys during the delay, so a second confirm cannot schedule PaymentComplete again.
    // The Refresh that follows in ButtonClicked then shows "$0".
    _cardPayment = false;
    if (_animator) _animator->Play(Close);
    if (_register) _register->SetScreen(CashRegister::PaymentScreen::Success);
    if (CheckoutController* checkout = _cashDesk ? _cashDesk->CheckoutController() : nullptr) {
        if (Customer* customer = checkout->FirstQueCustomer()) customer->EnjoyedReaction();
    }
    Invoke(PAYMENT_COMPLETE, PAYMENT_COMPLETE_DELAY, [this] { PaymentComplete(); });
}

void Terminal::PaymentComplete() {
    if (_register) _register->SetScreen(CashRegister::PaymentScreen::None);
    if (ProductsOnBelt* belt = _cashDesk ? _cashDesk->Belt() : nullptr) belt->SetInteractableStatus(true);
    GameEvents::OnPaymentMinigameSuccess.Invoke(completeLoss);
}
