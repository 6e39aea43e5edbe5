/*
 * Gives the customer states their common tools. The accessors fetch the decision maker, the state
 * machine and the plan from the customer on each call and throw when one is missing, so states
 * work with references and need no null checks. The delay helpers start routines on a component,
 * which lets a step finish after its state was left.
 */
#include "game/customers/ai/customer_state.h"

#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_plan.h"
#include "game/customers/state_machine.h"

#include <algorithm>
#include <stdexcept>

namespace Core::CustomersSystem::AI {

namespace {
// The parameters are taken by value so that the coroutine keeps its own copies; references could
// dangle once After has returned.
engine::Routine Delayed(float seconds, std::function<void()> action) {
    auto wait = engine::Seconds(seconds);
    co_await wait;
    action();
}
} // namespace

IDecisionMaker& CustomerState::DecisionMaker() const {
    IDecisionMaker* decisionMaker = _customer.AIDecisionMaker();
    if (!decisionMaker) throw std::logic_error("customer has no decision maker");
    return *decisionMaker;
}

IStateMachine& CustomerState::Machine() const {
    IStateMachine* machine = _customer.AIStateMachine();
    if (!machine) throw std::logic_error("customer has no state machine");
    return *machine;
}

CustomerPlan& CustomerState::Plan() const {
    ::CustomerPlan* plan = _customer.CustomerPlan();
    if (!plan) throw std::logic_error("customer has no plan");
    return *plan;
}

void CustomerState::WalkAnimation(engine::NavMeshAgent* agent, CustomerAnimator* animator) {
    if (!agent || !animator) return;
    const float top = agent->speed;
    // Moving at 1.5 with a top speed of 3 gives 0.5; a top speed of zero gives 0 instead of a
    // division by zero.
    const float share = top > 0 ? glm::length(agent->Velocity()) / top : 0.0f;
    animator->Walk(std::clamp(share, 0.0f, 1.0f));
}

void CustomerState::After(engine::Component& host, float seconds, std::function<void()> action) {
    host.StartRoutine(Delayed(seconds, std::move(action)));
}

void CustomerState::ReportAfter(engine::Component& host, float seconds, void (IDecisionMaker::*notice)()) const {
    // The decision maker is looked up when the time is up, not now, and a customer that is gone by
    // then drops the notice.
    After(host, seconds, [customer = engine::Ref<Customer>(&_customer), notice] {
        if (IDecisionMaker* decisionMaker = customer ? customer->AIDecisionMaker() : nullptr)
            (decisionMaker->*notice)();
    });
}

} // namespace Core::CustomersSystem::AI
