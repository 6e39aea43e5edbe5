#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/customers/ai/states.h"

#include <functional>

namespace engine {
class Component;
class NavMeshAgent;
} // namespace engine
class Customer;
class CustomerAnimator;
class IDecisionMaker;
class IStateMachine;
class CustomerPlan;

namespace Core::CustomersSystem::AI {

/// What the customer states share: their customer, whom they report to, and the small steps
/// several of them take alike.
class CustomerState : public IState, public IExitableState {
public:
    explicit CustomerState(Customer& customer)
        : _customer(customer) {}

protected:
    [[nodiscard]] IDecisionMaker& DecisionMaker() const;
    [[nodiscard]] IStateMachine& Machine() const;
    [[nodiscard]] CustomerPlan& Plan() const;
    /// Sets "Speed" to the agent's speed as a share of its top speed.
    static void WalkAnimation(engine::NavMeshAgent* agent, CustomerAnimator* animator);
    /// Runs `action` after `seconds` of scaled time, as a routine of `host` that a change of
    /// state does not cancel.
    static void After(engine::Component& host, float seconds, std::function<void()> action);
    /// Tells the decision maker `notice` after `seconds`, through a routine of `host`.
    void ReportAfter(engine::Component& host, float seconds, void (IDecisionMaker::*notice)()) const;

    Customer& _customer;
};

} // namespace Core::CustomersSystem::AI
