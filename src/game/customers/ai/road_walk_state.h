#pragma once

#include "engine/core/ref.h"
#include "game/customers/ai/customer_state.h"

namespace engine {
class SceneObject;
}
class EmotionMarker;

namespace Core::CustomersSystem::AI {

/// A passer-by's endless walk along the street, turning around every 35 s.
class RoadWalkState final : public CustomerState, public IUpdateableState {
public:
    static constexpr float TimeInDirection = 35.0f; ///< Seconds walked before turning around.

    RoadWalkState(engine::NavMeshAgent* agent, CustomerAnimator* animator, EmotionMarker* emotionMarker,
                  Customer& customer);

    void Enter() override;
    void Update() override;
    void Exit() override {}

    float currentTimeInWay = 0; ///< Seconds walked in the current direction.

private:
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<CustomerAnimator> _animator;
    engine::Ref<EmotionMarker> _emotionMarker;
    engine::Ref<engine::SceneObject> _start;
    engine::Ref<engine::SceneObject> _end;
};

} // namespace Core::CustomersSystem::AI
