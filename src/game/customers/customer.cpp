#include "game/customers/customer.h"

#include "engine/scene/scene_object.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_bag.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/state_machine.h"

Customer::Customer() = default;
Customer::~Customer() = default;

void Customer::Construct(CustomerSystem* customerSystem, EconomicsSystem* economicsSystem,
                         ProgressionSystem* progressionSystem, CashDeskSystem* cashDeskSystem,
                         ProductPoints* productPoints) {
    _customerSystem = customerSystem;
    _economicsSystem = economicsSystem;
    _progressionSystem = progressionSystem;
    _cashDeskSystem = cashDeskSystem;
    _productPoints = productPoints;
}

void Customer::OnCreate() {
    _customerAnimator = Get<CustomerAnimator>();
    _customerBag = GetInChildren<CustomerBag>(true);
    _customerPaymentInHand = GetInChildren<::CustomerPaymentInHand>(true);
}

void Customer::OnEnable() {}

void Customer::OnDisable() {}

void Customer::OnFrame() {
    if (_AIInitialized && _stateMachine) _stateMachine->Update();
}

void Customer::EnjoyedReaction() {
    if (_customerAnimator) _customerAnimator->Enjoyed();
}

void Customer::OnReturnedToPool() {
    Element::OnReturnedToPool();
    if (_stateMachine) _stateMachine->Dispose();
}
