/*
 * Walks a passer-by to and fro between the two ends of its street. Enter draws the direction and
 * places the customer at the starting end; Update counts time and swaps the ends when it runs out,
 * whether or not the walker has got there.
 */
#include "game/customers/ai/road_walk_state.h"

#include "game/customers/customer_animator.h"
#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "game/customers/customer.h"
#include "game/customers/customer_plan.h"
#include "game/customers/customer_system.h"

#include <stdexcept>
#include <utility>

namespace Core::CustomersSystem::AI {

RoadWalkState::RoadWalkState(engine::NavMeshAgent* agent, CustomerAnimator* animator, EmotionMarker* emotionMarker,
                             Customer& customer)
    : CustomerState(customer)
    , _agent(agent)
    , _animator(animator)
    , _emotionMarker(emotionMarker) {}

void RoadWalkState::Enter() {
    const ::PasserByWay& way = Plan().PasserByWay();
    if (!way.Start || !way.End) throw std::logic_error("the passers-by's street has no ends");
    _agent->Resume();
    const bool towardsStart = engine::Random::Value() >= 0.5f;
    // A draw of 0.7 walks from End to Start, one of 0.2 from Start to End.
    _end = towardsStart ? way.Start : way.End;
    _start = towardsStart ? way.End : way.Start;
    const engine::Vec3 from = _start->GetTransform().Position();
    _customer.GetTransform().SetPosition(from);
    // The agent is moved along with the transform, so that its path begins at the same point.
    _agent->Warp(from);
    _agent->SetDestination(_end->GetTransform().Position());
}

void RoadWalkState::Update() {
    WalkAnimation(_agent.Get(), _animator.Get());
    // With frames of 0.5 s a count of 35.0 still passes and becomes 35.5; the next frame turns
    // round and restarts from 0.
    if (currentTimeInWay <= TimeInDirection) {
        currentTimeInWay += engine::Application::Get().GetTime().deltaTime;
        return;
    }
    std::swap(_start, _end);
    if (_end) _agent->SetDestination(_end->GetTransform().Position());
    currentTimeInWay = 0;
}

} // namespace Core::CustomersSystem::AI
