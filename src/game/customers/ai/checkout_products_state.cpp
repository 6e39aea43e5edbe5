/*
 * Runs the customer's side of a checkout. Enter first subscribes to the till, then loads the goods
 * from the right hand onto the belt, starts the step up to the customer place and announces the
 * arrival through a game event. From then on the state only waits: when the till reports that the
 * products are checked out, the handler passes this to the decision maker. Leaving the state or
 * disposing of it ends the subscription.
 */
#include "game/customers/ai/checkout_products_state.h"

#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/customer_animator.h"
#include "game/floor/container_product.h"
#include "game/framework/events/game_events.h"
#include "game/framework/tweens/tween_extensions.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"
#include "game/till/products_on_belt.h"

#include <algorithm>
#include <stdexcept>

namespace Core::CustomersSystem::AI {

namespace {
// Turns a missing cash desk or a missing till into one exception, so callers can use the reference
// without a check.
CheckoutController& Till(CashDeskSystem* cashDesk) {
    CheckoutController* till = cashDesk ? cashDesk->CheckoutController() : nullptr;
    if (!till) throw std::logic_error("the shop has no till to check out at");
    return *till;
}
} // namespace

CheckoutProductsState::CheckoutProductsState(CashDeskSystem* cashDesk, engine::NavMeshAgent* agent,
                                             CustomerAnimator* animator, Customer& customer)
    : CustomerState(customer)
    , _cashDesk(cashDesk)
    , _agent(agent)
    , _animator(animator) {}

void CheckoutProductsState::Enter() {
    CheckoutController& till = Till(_cashDesk);
    till.OnProductsCheckedOut.Add({this, &CheckoutProductsState::OnProductsCheckedOut});
    // Set before the belt is loaded: if that throws, Dispose still knows there is a handler to
    // remove.
    _subscribed = true;
    PutProductsOnBelt();
    StepUp();
    GameEvents::OnCustomerReachedCashDesk.Invoke(_customer);
}

void CheckoutProductsState::PutProductsOnBelt() {
    engine::Transform* hand = _customer.RightHand();
    // Empty hands end here, before the belt is looked up, so a till without a belt is an error
    // only when there are goods to put down.
    if (!hand || hand->ChildCount() == 0) return;
    CheckoutController& till = Till(_cashDesk);
    const engine::Ref<ProductsOnBelt> belt =
        till.UnloadPlace ? till.UnloadPlace->Owner().Get<ProductsOnBelt>() : nullptr;
    if (!belt) throw std::logic_error("the till has no belt");
    belt->LoadProducts(hand->Owner().GetAllInChildren<ContainerProduct>(true));
}

void CheckoutProductsState::StepUp() {
    CheckoutController& till = Till(_cashDesk);
    // The agent has to stand still first, since the tweens below set the transform directly and
    // would compete with its steering.
    _agent->Stop();
    if (_animator) _animator->Walk(0);
    engine::Transform& me = _customer.GetTransform();
    const engine::Vec3 fromForward = me.Forward();
    // The customer faces along the place's negative right axis; without a place the present facing
    // is kept.
    const engine::Vec3 toForward = till.CustomerPlace ? -till.CustomerPlace->Right() : fromForward;
    const engine::Vec3 fromPosition = me.Position();
    const engine::Vec3 toPosition = till.CustomerPos();
    using Drovi::Tweens::TweenExtensions;
    TweenExtensions::TweenTo01(_customer, STEP_UP_TIME, [&me, fromForward, toForward](float t) {
        const engine::Vec3 forward = glm::mix(fromForward, toForward, std::clamp(t, 0.0f, 1.0f));
        // Blending opposite directions passes through zero: from (0,0,1) to (0,0,-1) it is (0,0,0)
        // at t = 0.5. Normalizing that would give no valid direction, so such a step keeps the
        // last rotation.
        if (glm::length(forward) > 1e-4f) me.SetRotation(engine::LookRotation(glm::normalize(forward), engine::Up));
    });
    TweenExtensions::TweenTo01(_customer, STEP_UP_TIME, [&me, fromPosition, toPosition](float t) {
        me.SetPosition(glm::mix(fromPosition, toPosition, std::clamp(t, 0.0f, 1.0f)));
    });
}

void CheckoutProductsState::OnProductsCheckedOut() { DecisionMaker().ProductsCheckedOut(); }

void CheckoutProductsState::Dispose() {
    // Both Exit and the state machine's own disposal end up here, so the flag makes a repeated
    // call do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    // Looks the till up without Till(), which would throw; when the till is already gone there is
    // nothing to unsubscribe from.
    if (CheckoutController* till = _cashDesk ? _cashDesk->CheckoutController() : nullptr) {
        till->OnProductsCheckedOut.Remove({this, &CheckoutProductsState::OnProductsCheckedOut});
    }
}

} // namespace Core::CustomersSystem::AI
