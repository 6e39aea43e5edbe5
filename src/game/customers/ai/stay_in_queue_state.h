#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/customers/ai/customer_state.h"

class CashDeskSystem;
class EmotionMarker;

namespace Core::CustomersSystem::AI {

/// Waiting in the till queue: behind the last shopper on entering, then once a second behind
/// whoever is just ahead, and on to the till when first.
class StayInQueueState final : public CustomerState, public IUpdateableState, public IDisposable {
public:
    static constexpr float GAP = 0.5f;     ///< Metres behind the shopper ahead, along world -z.
    static constexpr float RECHECK = 1.0f; ///< Seconds between looks at the queue.

    StayInQueueState(CashDeskSystem* cashDesk, engine::NavMeshAgent* agent, CustomerAnimator* animator,
                     EmotionMarker* emotionMarker, Customer& customer);

    void Enter() override;
    void Update() override;
    void Exit() override { Dispose(); }
    void Dispose() override;

private:
    engine::Routine QueueRoutine();
    void WalkBehind();

    CashDeskSystem* _cashDesk = nullptr;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<CustomerAnimator> _animator;
    engine::Ref<EmotionMarker> _emotionMarker;
    engine::Ref<Customer> _lastCustomer;
    engine::RoutineHandle _queueRoutine;
};

} // namespace Core::CustomersSystem::AI
