#pragma once

#include "engine/core/ref.h"
#include "game/customers/ai/customer_state.h"

class CashDeskSystem;

namespace Core::CustomersSystem::AI {

/// At the till: the products go onto the belt, the shopper steps up to the customer place and
/// waits while the player checks them out.
class CheckoutProductsState final : public CustomerState, public IDisposable {
public:
    static constexpr float STEP_UP_TIME = 0.35f; ///< Seconds.

    CheckoutProductsState(CashDeskSystem* cashDesk, engine::NavMeshAgent* agent, CustomerAnimator* animator,
                          Customer& customer);

    void Enter() override;
    void Exit() override { Dispose(); }
    void Dispose() override;

private:
    void OnProductsCheckedOut();
    void PutProductsOnBelt();
    void StepUp();

    CashDeskSystem* _cashDesk = nullptr;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<CustomerAnimator> _animator;
    bool _subscribed = false;
};

} // namespace Core::CustomersSystem::AI
