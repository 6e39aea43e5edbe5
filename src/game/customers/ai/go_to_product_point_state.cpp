/*
 * Walks the shopper to the storage unit set in its plan, turns it to face the unit and reports
 * after a short delay. The plan must hold a destination before this state is entered. The
 * tracker's event, or an overlap found at once, leads to OnAreaReached, which starts the turn and
 * the delayed report.
 */
#include "game/customers/ai/go_to_product_point_state.h"

#include "game/customers/emotion_marker.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/customer_animator.h"
#include "game/customers/customer_destination_area.h"
#include "game/customers/customer_plan.h"
#include "game/customers/trigger_tracker.h"
#include "game/floor/item_storage.h"
#include "game/framework/tweens/tween_extensions.h"

#include <algorithm>

namespace Core::CustomersSystem::AI {

GoToProductPointState::GoToProductPointState(EmotionMarker* emotionMarker, engine::NavMeshAgent* agent,
                                             TriggerTracker* triggerTracker, CustomerAnimator* animator,
                                             Customer& customer)
    : CustomerState(customer)
    , _emotionMarker(emotionMarker)
    , _agent(agent)
    , _triggerTracker(triggerTracker)
    , _animator(animator) {}

CustomerDestinationArea* GoToProductPointState::TargetArea() const {
    if (!_productPoint) return nullptr;
    const engine::Ref<engine::BoxCollider> area = _productPoint->DestinationArea();
    return area ? area->Owner().Get<CustomerDestinationArea>().Get() : nullptr;
}

void GoToProductPointState::Enter() {
    _productPoint = Plan().DestinationStorage;
    if (!_productPoint) throw std::logic_error("the shopper has no unit to go to");
    CustomerDestinationArea* area = TargetArea();
    // A shopper sent to the same unit again may already stand in its area, so this case doesn't
    // wait for an event.
    if (area && area->CheckCustomerOverlap(_customer)) {
        OnAreaReached(*area);
        return;
    }
    _triggerTracker->OnProductPointReached.Add({this, &GoToProductPointState::OnAreaReached});
    _destination = _productPoint->CustomerPoint();
    _agent->Resume();
    _agent->SetDestination(_destination);
}

void GoToProductPointState::OnAreaReached(CustomerDestinationArea& area) {
    // The area met may belong to another unit passed on the way; only the target's own area
    // counts.
    if (&area != TargetArea()) return;
    // Unsubscribing first keeps a second event from starting another turn and another report.
    Dispose();
    engine::Transform& me = _customer.GetTransform();
    const engine::Quat from = me.Rotation();
    const engine::Quat to = engine::LookRotation(_productPoint->CustomerOrientation().Forward(), engine::Up);
    // The rotations are copied because the tween outlives this call. The turn and the delay below
    // both last 1 s, so a longer TURN_TIME would run on into the next state.
    Drovi::Tweens::TweenExtensions::TweenTo01(_customer, TURN_TIME,
                                              [&me, from, to](float t) { me.SetRotation(engine::Nlerp(from, to, t)); });
    ReportAfter(*_triggerTracker, DELAY_BEFORE_EXIT, &IDecisionMaker::ReachedProductPoint);
}

void GoToProductPointState::Update() { WalkAnimation(_agent.Get(), _animator.Get()); }

void GoToProductPointState::Exit() {
    if (_agent) _agent->Stop();
    Dispose();
}

void GoToProductPointState::Dispose() {
    if (_triggerTracker) {
        _triggerTracker->OnProductPointReached.Remove({this, &GoToProductPointState::OnAreaReached});
    }
}

} // namespace Core::CustomersSystem::AI
