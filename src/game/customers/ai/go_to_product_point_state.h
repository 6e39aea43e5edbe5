#pragma once

#include "engine/core/math.h"
#include "game/customers/ai/customer_state.h"

class EmotionMarker;
class TriggerTracker;
class CustomerDestinationArea;
class ItemStorage;

namespace Core::CustomersSystem::AI {

/// The walk to the chosen shelf unit's customer area, and the turn to face the unit there.
class GoToProductPointState final : public CustomerState, public IUpdateableState, public IDisposable {
public:
    static constexpr float DELAY_BEFORE_EXIT = 1.0f; ///< Seconds between arriving and going on.
    static constexpr float TURN_TIME = 1.0f;         ///< Seconds to turn towards the unit.

    GoToProductPointState(EmotionMarker* emotionMarker, engine::NavMeshAgent* agent, TriggerTracker* triggerTracker,
                          CustomerAnimator* animator, Customer& customer);

    void Enter() override;
    void Update() override;
    void Exit() override;
    void Dispose() override;

private:
    void OnAreaReached(CustomerDestinationArea& area);
    [[nodiscard]] CustomerDestinationArea* TargetArea() const;

    engine::Ref<EmotionMarker> _emotionMarker;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<TriggerTracker> _triggerTracker;
    engine::Ref<CustomerAnimator> _animator;
    engine::Vec3 _destination{0};
    engine::Ref<ItemStorage> _productPoint;
};

} // namespace Core::CustomersSystem::AI
