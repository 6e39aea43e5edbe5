/*
 * Declares the walk that opens a shopper's visit, a state that listens to the tracker only between
 * Enter and arrival or Exit.
 */
#pragma once

#include "engine/core/math.h"
#include "game/customers/ai/customer_state.h"

class EmotionMarker;
class TriggerTracker;
class CustomerDestinationArea;

namespace Core::CustomersSystem::AI {

/// The walk from the spawn point into the store-entrance area.
class GoToStoreState final : public CustomerState, public IUpdateableState, public IDisposable {
public:
    // The agent isn't stopped until Exit, so the customer can keep walking further into the area
    // during this wait.
    static constexpr float DELAY_BEFORE_EXIT = 1.0f; ///< Seconds between arriving and going on.

    GoToStoreState(EmotionMarker* emotionMarker, engine::NavMeshAgent* agent, TriggerTracker* triggerTracker,
                   CustomerAnimator* animator, Customer& customer);

    void Enter() override;
    void Update() override;
    void Exit() override;
    void Dispose() override;

private:
    void OnAreaReached(CustomerDestinationArea& area);

    engine::Ref<EmotionMarker> _emotionMarker;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<TriggerTracker> _triggerTracker;
    engine::Ref<CustomerAnimator> _animator;
    // Set by Enter to the store area's own position.
    engine::Vec3 _destination{0};
};

} // namespace Core::CustomersSystem::AI
