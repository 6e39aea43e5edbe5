/*
 * Declares a state that lasts from joining the till's queue until the customer reaches the till;
 * Exit and Dispose both let go of the tracker's event, so leaving early leaves no handler behind.
 */
#pragma once

#include "engine/core/ref.h"
#include "game/customers/ai/customer_state.h"

namespace engine {
class Transform;
}
class CashDeskSystem;
class CheckoutController;
class TriggerTracker;

namespace Core::CustomersSystem::AI {

/// The walk to the customer place at the till.
class GoToCashDesk final : public CustomerState, public IUpdateableState, public IDisposable {
public:
    GoToCashDesk(CashDeskSystem* cashDesk, TriggerTracker* triggerTracker, engine::NavMeshAgent* agent,
                 CustomerAnimator* animator, Customer& customer);

    void Enter() override;
    void Update() override;
    void Exit() override { Dispose(); }
    void Dispose() override;

private:
    void OnPayBoxReached(CheckoutController& till);

    // A plain pointer that this class doesn't own; Enter throws when it is null.
    CashDeskSystem* _cashDesk = nullptr;
    engine::Ref<TriggerTracker> _triggerTracker;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<CustomerAnimator> _animator;
    engine::Transform* _hands = nullptr; ///< Declared; not used.
};

} // namespace Core::CustomersSystem::AI
