/*
 * Puts the customer in the till's queue and walks it to the paying place, then tells the decision
 * maker it has arrived. Enter joins the queue first, then either reports at once or listens to the
 * trigger tracker while the agent walks. Both ways of arriving end in OnPayBoxReached, which drops
 * the subscription before it reports.
 */
#include "game/customers/ai/go_to_cash_desk.h"

#include "game/customers/customer_animator.h"
#include "game/customers/emotion_marker.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/trigger_tracker.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"

#include <stdexcept>

namespace Core::CustomersSystem::AI {

GoToCashDesk::GoToCashDesk(CashDeskSystem* cashDesk, TriggerTracker* triggerTracker, engine::NavMeshAgent* agent,
                           CustomerAnimator* animator, Customer& customer)
    : CustomerState(customer)
    , _cashDesk(cashDesk)
    , _triggerTracker(triggerTracker)
    , _agent(agent)
    , _animator(animator) {}

void GoToCashDesk::Enter() {
    CheckoutController* till = _cashDesk ? _cashDesk->CheckoutController() : nullptr;
    if (!till) throw std::logic_error("the shop has no till to pay at");
    // Whoever stands at the till is in the queue, so that those behind wait and the till
    // knows whom it serves.
    till->AddCustomerToQueue(_customer);
    // A customer already touching the till reports here without subscribing, so its arrival
    // doesn't hang on a new trigger event.
    if (TriggerTracker::CheckIntersection(_customer, till->Owner())) {
        OnPayBoxReached(*till);
        return;
    }
    _triggerTracker->OnPayBoxReached.Add({this, &GoToCashDesk::OnPayBoxReached});
    _agent->Resume();
    // The till's CustomerPlace is used when it has one; CustomerPos() is the fallback.
    _agent->SetDestination(till->CustomerPlace ? till->CustomerPlace->Position() : till->CustomerPos());
}

void GoToCashDesk::OnPayBoxReached(CheckoutController& /*till*/) {
    Dispose();
    _agent->Stop();
    DecisionMaker().ReachedCashDesk();
}

void GoToCashDesk::Update() { WalkAnimation(_agent.Get(), _animator.Get()); }

void GoToCashDesk::Dispose() {
    if (_triggerTracker) _triggerTracker->OnPayBoxReached.Remove({this, &GoToCashDesk::OnPayBoxReached});
}

} // namespace Core::CustomersSystem::AI
