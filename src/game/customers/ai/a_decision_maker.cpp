/*
 * Writes a debug line for each notice a customer's decision maker receives, and on creation looks
 * up the customer and hides its payment object; choosing what happens next is left to overriding
 * classes.
 */
#include "game/customers/ai/a_decision_maker.h"

#include "engine/scene/scene_object.h"
#include "game/customers/customer.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/framework/utils/debug.h"

#include <string>

void ADecisionMaker::AiLog(std::string_view text) const {
    // Nothing is put between name and text, so callers begin their text with a space: an owner
    // named Customer7 logs "Customer7 payed".
    if (AiLogging) Debug::Log(Owner().Name() + std::string(text));
}

void ADecisionMaker::ReachedStorePoint() { AiLog(" reached store point"); }
void ADecisionMaker::ReachedProductPoint() { AiLog(" reached product point"); }
void ADecisionMaker::GotProducts(ProductType /*type*/, int /*count*/) { AiLog(" got product"); }
void ADecisionMaker::FailedGetProduct() { AiLog(" failed get product"); }
void ADecisionMaker::FailedFindShelf() { AiLog(" failed find product"); }

void ADecisionMaker::Created() {
    _customer = Get<Customer>();
    AiLog(" created");
    if (_customer && _customer->CustomerPaymentInHand()) _customer->CustomerPaymentInHand()->Owner().SetActive(false);
}

void ADecisionMaker::ReachedCashDesk() { AiLog(" reached PayBox"); }
void ADecisionMaker::Payed() { AiLog(" payed"); }
void ADecisionMaker::DestinationProductPointChosen() { AiLog(" product point chosen"); }

void ADecisionMaker::NoDestinationProductPoint() {
    // Bypasses AiLog because the owner's name stands mid-sentence here, so the switch has to be
    // tested again.
    if (AiLogging) Debug::Log("No " + Owner().Name() + " product point");
}

void ADecisionMaker::ProductsCheckedOut() { AiLog(" products checked out"); }
