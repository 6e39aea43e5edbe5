/*
 * Walks the customer to the store destination held by the customer system and reports
 * ReachedStorePoint one second after arrival. Enter subscribes to the tracker's area event and
 * starts the agent, unless the customer overlaps the area already. OnAreaReached then unsubscribes
 * and schedules the report, and Exit halts the agent.
 */
#include "game/customers/ai/go_to_store_state.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_destination_area.h"
#include "game/customers/customer_system.h"
#include "game/customers/emotion_marker.h"
#include "game/customers/trigger_tracker.h"

namespace Core::CustomersSystem::AI {

GoToStoreState::GoToStoreState(EmotionMarker* emotionMarker, engine::NavMeshAgent* agent,
                               TriggerTracker* triggerTracker, CustomerAnimator* animator, Customer& customer)
    : CustomerState(customer)
    , _emotionMarker(emotionMarker)
    , _agent(agent)
    , _triggerTracker(triggerTracker)
    , _animator(animator) {}

void GoToStoreState::Enter() {
    CustomerSystem* system = _customer.GetCustomerSystem();
    CustomerDestinationArea* store = system ? system->StoreDestination.Get() : nullptr;
    if (!store) throw std::logic_error("the customer system has no store destination");
    if (store->CheckCustomerOverlap(_customer)) {
        OnAreaReached(*store);
        return;
    }
    _triggerTracker->OnProductPointReached.Add({this, &GoToStoreState::OnAreaReached});
    _destination = store->GetTransform().Position();
    _agent->Resume();
    _agent->SetDestination(_destination);
}

void GoToStoreState::OnAreaReached(CustomerDestinationArea& /*area*/) {
    // Dropping the handler before the delay starts means one walk gives one report, even if
    // another area is met within that second.
    Dispose();
    ReportAfter(*_triggerTracker, DELAY_BEFORE_EXIT, &IDecisionMaker::ReachedStorePoint);
}

void GoToStoreState::Update() { WalkAnimation(_agent.Get(), _animator.Get()); }

void GoToStoreState::Exit() {
    if (_agent) _agent->Stop();
    Dispose();
}

// Runs on arrival and again from Exit, where the second Remove has nothing left to take away.
void GoToStoreState::Dispose() {
    if (_triggerTracker) _triggerTracker->OnProductPointReached.Remove({this, &GoToStoreState::OnAreaReached});
}

} // namespace Core::CustomersSystem::AI
