/*
 * Ties an object's visibility to a stored condition. Each followed event runs the check again, and
 * the events are remembered so that Unsubscribe can detach from them.
 */
#include "game/screens/notification_tracker.h"

#include "engine/scene/scene_object.h"
#include "game/framework/events/devent.h"

namespace Drovi::UI {

namespace {
/// The key under which a tracker follows an event; one per tracker and event.
constexpr std::uintptr_t UpdateKey = 1;
} // namespace

void NotificationTracker::Init(std::function<bool()> condition) {
    Tracker = std::move(condition);
    UpdateState();
}

void NotificationTracker::SetUpdateEvent(Drovi::Events::DEventBase& event) {
    event.Subscribe(this, UpdateKey, [this] { UpdateState(); });
    // Kept as a plain pointer, so the event must stay alive until Unsubscribe has run.
    _events.push_back(&event);
}

void NotificationTracker::SetUpdateEvents(const std::vector<Drovi::Events::DEventBase*>& events) {
    for (Drovi::Events::DEventBase* event : events) {
        if (event) SetUpdateEvent(*event);
    }
}

// The stored function is tested first, since calling an empty one throws.
void NotificationTracker::UpdateState() { Owner().SetActive(Tracker && Tracker()); }

// Lasts until the next UpdateState, which applies the condition again.
void NotificationTracker::OverrideState(bool active) { Owner().SetActive(active); }

void NotificationTracker::Unsubscribe() {
    for (Drovi::Events::DEventBase* event : _events)
        event->Unsubscribe(this, UpdateKey);
    _events.clear();
}

} // namespace Drovi::UI
