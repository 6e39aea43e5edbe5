/*
 * Keeps a shopper in line until nobody is ahead, then hands over to GoToCashDesk. Enter skips the
 * line if it is empty; otherwise it follows the last shopper and starts QueueRoutine, which joins
 * the queue and looks again each second who is in front. Dispose, also called by Exit, stops the
 * routine.
 */
#include "game/customers/ai/stay_in_queue_state.h"

#include "game/customers/customer_animator.h"
#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "game/customers/ai/go_to_cash_desk.h"
#include "game/customers/customer.h"
#include "game/customers/state_machine.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"

#include <stdexcept>

namespace Core::CustomersSystem::AI {

namespace {
// Throws instead of returning null, so the callers use the reference unchecked.
CheckoutController& Till(CashDeskSystem* cashDesk) {
    CheckoutController* till = cashDesk ? cashDesk->CheckoutController() : nullptr;
    if (!till) throw std::logic_error("the shop has no till to queue at");
    return *till;
}
} // namespace

StayInQueueState::StayInQueueState(CashDeskSystem* cashDesk, engine::NavMeshAgent* agent, CustomerAnimator* animator,
                                   EmotionMarker* emotionMarker, Customer& customer)
    : CustomerState(customer)
    , _cashDesk(cashDesk)
    , _agent(agent)
    , _animator(animator)
    , _emotionMarker(emotionMarker) {}

void StayInQueueState::Enter() {
    _agent->Resume();
    CheckoutController& till = Till(_cashDesk);
    if (till.IsQueueEmpty()) {
        Machine().Enter<GoToCashDesk>();
        return;
    }
    // Read before QueueRoutine adds this customer; afterwards the last in the queue could be the
    // customer itself.
    _lastCustomer = till.LastQueCustomer();
    WalkBehind();
    _queueRoutine.Stop();
    _queueRoutine = _customer.StartRoutine(QueueRoutine());
}

engine::Routine StayInQueueState::QueueRoutine() {
    CheckoutController& till = Till(_cashDesk);
    till.AddCustomerToQueue(_customer);
    // The loop has no end of its own and relies on Dispose to stop it.
    for (;;) {
        Customer* before = nullptr;
        if (till.TryGetCustomerBeforeCustomer(_customer, before)) {
            _lastCustomer = before;
            WalkBehind();
        } else {
            Machine().Enter<GoToCashDesk>();
        }
        auto wait = engine::Seconds(RECHECK);
        co_await wait;
    }
}

void StayInQueueState::WalkBehind() {
    if (!_lastCustomer) {
        Machine().Enter<GoToCashDesk>();
        return;
    }
    // With the shopper ahead at z = 4 the target is z = 3.5, whichever way that shopper faces.
    _agent->SetDestination(_lastCustomer->GetTransform().Position() - engine::Forward * GAP);
}

void StayInQueueState::Update() { WalkAnimation(_agent.Get(), _animator.Get()); }

void StayInQueueState::Dispose() { _queueRoutine.Stop(); }

} // namespace Core::CustomersSystem::AI
