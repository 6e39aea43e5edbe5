/*
 * Sends the customer to the shop's exit. Enter sets the agent walking and raises the game event
 * for leaving; Update then keeps the walk animation in step with the agent's speed. Arrival is not
 * handled here.
 */
#include "game/customers/ai/get_out_from_market_state.h"

#include "game/customers/customer_animator.h"
#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "game/customers/customer.h"
#include "game/customers/customer_system.h"
#include "game/framework/events/game_events.h"

#include <stdexcept>

namespace Core::CustomersSystem::AI {

GetOutFromMarketState::GetOutFromMarketState(CustomerSystem* customerSystem, engine::NavMeshAgent* agent,
                                             CustomerAnimator* animator, EmotionMarker* emotionMarker,
                                             Customer& customer)
    : CustomerState(customer)
    , _customerSystem(customerSystem)
    , _agent(agent)
    , _animator(animator)
    , _emotionMarker(emotionMarker) {}

void GetOutFromMarketState::Enter() {
    engine::Transform* exit = _customerSystem ? _customerSystem->Exit() : nullptr;
    // Checked before the agent is touched, so a failure neither starts a walk nor raises the
    // event.
    if (!exit) throw std::logic_error("the customer system has no exit");
    // The checkout state stops the agent, so it has to be resumed for the new destination to get
    // the customer moving.
    _agent->Resume();
    _agent->SetDestination(exit->Position());
    GameEvents::OnCustomerGetOutFromMarket.Invoke(_customer);
}

void GetOutFromMarketState::Update() { WalkAnimation(_agent.Get(), _animator.Get()); }

} // namespace Core::CustomersSystem::AI
