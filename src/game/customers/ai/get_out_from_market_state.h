#pragma once

#include "engine/core/ref.h"
#include "game/customers/ai/customer_state.h"

class CustomerSystem;
class EmotionMarker;

namespace Core::CustomersSystem::AI {

/// The walk to the exit; the customer stops counting as in the shop at once.
class GetOutFromMarketState final : public CustomerState, public IUpdateableState {
public:
    GetOutFromMarketState(CustomerSystem* customerSystem, engine::NavMeshAgent* agent, CustomerAnimator* animator,
                          EmotionMarker* emotionMarker, Customer& customer);

    void Enter() override;
    void Update() override;
    void Exit() override {}

private:
    CustomerSystem* _customerSystem = nullptr;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<CustomerAnimator> _animator;
    engine::Ref<EmotionMarker> _emotionMarker;
};

} // namespace Core::CustomersSystem::AI
