/*
 * Decides which state a shopper enters next when the current one reports something. Created starts
 * the trip, and the reports that follow lead round a loop of choosing a unit, walking to it and
 * taking goods, until GotProducts or Finish ends it. From the queue on the path is straight:
 * checkout, payment, exit. The handlers call the base class first, then switch state through the
 * customer's state machine.
 */
#include "game/customers/ai/market_decision_maker.h"

#include "engine/scene/scene_object.h"
#include "game/customers/ai/checkout_products_state.h"
#include "game/customers/ai/choose_product_point_state.h"
#include "game/customers/ai/choose_product_state.h"
#include "game/customers/ai/get_out_from_market_state.h"
#include "game/customers/ai/go_to_product_point_state.h"
#include "game/customers/ai/go_to_store_state.h"
#include "game/customers/ai/pay_for_products_state.h"
#include "game/customers/ai/stay_in_queue_state.h"
#include "game/customers/customer.h"
#include "game/customers/customer_bag.h"
#include "game/customers/customer_plan.h"
#include "game/customers/state_machine.h"
#include "game/framework/events/game_events.h"

using namespace Core::CustomersSystem::AI;

namespace {
IStateMachine& MachineOf(const engine::Ref<Customer>& customer) { return *customer->AIStateMachine(); }
} // namespace

void MarketDecisionMaker::Created() {
    ADecisionMaker::Created();
    _hasPurchasedProducts = false;
    if (CustomerBag* bag = _customer->Bag()) bag->Owner().SetActive(true);
    CustomerPlan* plan = _customer->CustomerPlan();
    // The list has to be filled before it is tested below, since an empty one sends the shopper
    // out.
    if (plan) plan->InitShoppingList();
    // With nothing to want the shopper turns back at once.
    if (!plan || plan->ShoppingListItems.empty()) {
        MachineOf(_customer).Enter<GetOutFromMarketState>();
        return;
    }
    MachineOf(_customer).Enter<GoToStoreState>();
}

void MarketDecisionMaker::ReachedStorePoint() {
    ADecisionMaker::ReachedStorePoint();
    MachineOf(_customer).Enter<ChooseProductPointState>();
}

void MarketDecisionMaker::DestinationProductPointChosen() {
    ADecisionMaker::DestinationProductPointChosen();
    MachineOf(_customer).Enter<GoToProductPointState>();
}

void MarketDecisionMaker::NoDestinationProductPoint() {
    ADecisionMaker::NoDestinationProductPoint();
    // Having no unit to visit ends the round, even with attempts left.
    Finish();
}

void MarketDecisionMaker::ReachedProductPoint() {
    ADecisionMaker::ReachedProductPoint();
    MachineOf(_customer).Enter<ChooseProductState>();
}

void MarketDecisionMaker::GotProducts(ProductType type, int count) {
    ADecisionMaker::GotProducts(type, count);
    // Stays set for the rest of the visit, so a later failure at another shelf still leads to the
    // till.
    _hasPurchasedProducts = true;
    CustomerPlan& plan = *_customer->CustomerPlan();
    plan.Tried();
    plan.SetHoldProduct(type);
    if (plan.CheckTries()) {
        MachineOf(_customer).Enter<ChooseProductPointState>();
    } else {
        MachineOf(_customer).Enter<StayInQueueState>();
    }
}

void MarketDecisionMaker::FailedGetProduct() {
    ADecisionMaker::FailedGetProduct();
    CustomerPlan& plan = *_customer->CustomerPlan();
    plan.Tried();
    if (plan.CheckTries()) {
        MachineOf(_customer).Enter<ChooseProductPointState>();
    } else {
        // Goods at the first unit and a failure at the second, with no attempt left, lead from
        // here to the queue; failures at both lead to the exit.
        Finish();
    }
}

void MarketDecisionMaker::Finish() {
    // A shopper with goods in hand pays for them rather than walking out with them.
    if (_hasPurchasedProducts) {
        MachineOf(_customer).Enter<StayInQueueState>();
    } else {
        MachineOf(_customer).Enter<GetOutFromMarketState>();
    }
}

void MarketDecisionMaker::ReachedCashDesk() {
    ADecisionMaker::ReachedCashDesk();
    MachineOf(_customer).Enter<CheckoutProductsState>();
}

void MarketDecisionMaker::ProductsCheckedOut() {
    ADecisionMaker::ProductsCheckedOut();
    MachineOf(_customer).Enter<PayForProductsState>();
}

void MarketDecisionMaker::Payed() {
    ADecisionMaker::Payed();
    MachineOf(_customer).Enter<GetOutFromMarketState>();
    // Raised only for a shopper who has paid; one who leaves with nothing goes out without it.
    GameEvents::OnCustomerServed.Invoke();
}
