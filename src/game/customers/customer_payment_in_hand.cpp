/*
 * Hangs the payment in a hand, shows the object that fits the pay type and announces the player's
 * press through a global event.
 */
#include "game/customers/customer_payment_in_hand.h"

#include "engine/scene/scene_object.h"
#include "game/framework/events/game_events.h"

void CustomerPaymentInHand::Construct(engine::Transform& hand, CustomerPayType payType) {
    GetTransform().SetParent(&hand, false);
    GetTransform().SetLocalPosition(_positionRotation.position);
    GetTransform().SetLocalEulerAngles(_positionRotation.rotation);
    PreparePayType(payType);
}

// Sets both objects, so that a change of pay type also hides the one shown before.
void CustomerPaymentInHand::PreparePayType(CustomerPayType payType) {
    if (_card) _card->SetActive(payType == CustomerPayType::Card);
    if (_cash) _cash->SetActive(payType == CustomerPayType::Cash);
}

void CustomerPaymentInHand::TapInteract() { GameEvents::OnCassierRecievedPayment.Invoke(); }
