/*
 * Shows the customer's payment, waits for it to be taken and then for the till to report the
 * basket paid. Two events drive it: a game-wide one, which puts the payment away, and the till's
 * own, which ends the state. Each has its own flag, because the first is dropped in mid-state
 * while the second lasts until Dispose.
 */
#include "game/customers/ai/pay_for_products_state.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"

#include "engine/scene/scene_object.h"
#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/framework/events/game_events.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"

#include <stdexcept>

namespace Core::CustomersSystem::AI {

PayForProductsState::PayForProductsState(CashDeskSystem* cashDesk, CustomerAnimator* animator, Customer& customer)
    : CustomerState(customer)
    , _cashDesk(cashDesk)
    , _animator(animator) {}

void PayForProductsState::Enter() {
    CheckoutController* till = _cashDesk ? _cashDesk->CheckoutController() : nullptr;
    if (!till) throw std::logic_error("the shop has no till to pay at");
    till->OnProductsPayed.Add({this, &PayForProductsState::OnProductsPayed});
    _paidSubscribed = true;
    GameEvents::OnCassierRecievedPayment.Subscribe(this, &PayForProductsState::OnPaymentTaken);
    _paymentSubscribed = true;
    if (::CustomerPaymentInHand* payment = _customer.CustomerPaymentInHand()) {
        payment->Owner().SetActive(true);
        // The pay type was drawn in Customer::InitAI and stays the same for the whole visit.
        payment->PreparePayType(_customer.PayType());
    }
    if (_animator) _animator->GiveMoney(true);
}

void PayForProductsState::OnPaymentTaken() {
    // The event isn't tied to one customer, so listening stops as soon as the first payment is in.
    DropPaymentSubscription();
    if (::CustomerPaymentInHand* payment = _customer.CustomerPaymentInHand()) payment->Owner().SetActive(false);
    if (_animator) _animator->GiveMoney(false);
}

void PayForProductsState::OnProductsPayed() {
    if (CheckoutController* till = _cashDesk ? _cashDesk->CheckoutController() : nullptr) {
        // Leaving the queue comes before the report, so the shopper behind can find itself first
        // at its next look.
        till->RemoveFromQueue(_customer);
    }
    DecisionMaker().Payed();
}

void PayForProductsState::DropPaymentSubscription() {
    // Turns a repeated call into a no-op: Dispose comes here again after OnPaymentTaken.
    if (!_paymentSubscribed) return;
    _paymentSubscribed = false;
    GameEvents::OnCassierRecievedPayment.Unsubscribe(this, &PayForProductsState::OnPaymentTaken);
}

void PayForProductsState::Dispose() {
    DropPaymentSubscription();
    if (!_paidSubscribed) return;
    _paidSubscribed = false;
    if (CheckoutController* till = _cashDesk ? _cashDesk->CheckoutController() : nullptr) {
        till->OnProductsPayed.Remove({this, &PayForProductsState::OnProductsPayed});
    }
}

} // namespace Core::CustomersSystem::AI
