#pragma once

#include "engine/core/ref.h"
#include "game/customers/ai/customer_state.h"

class CashDeskSystem;

namespace Core::CustomersSystem::AI {

/// Holding out the cash or the card until the player takes it, and waiting until the till
/// reports the basket paid.
class PayForProductsState final : public CustomerState, public IDisposable {
public:
    PayForProductsState(CashDeskSystem* cashDesk, CustomerAnimator* animator, Customer& customer);

    void Enter() override;
    void Exit() override { Dispose(); }
    void Dispose() override;

private:
    void OnPaymentTaken();
    void OnProductsPayed();
    void DropPaymentSubscription();

    CashDeskSystem* _cashDesk = nullptr;
    engine::Ref<CustomerAnimator> _animator;
    bool _paidSubscribed = false;
    bool _paymentSubscribed = false;
};

} // namespace Core::CustomersSystem::AI
