#pragma once

#include "game/framework/utils/entity.h"

#include <functional>
#include <vector>

namespace Drovi::Events {
class DEventBase;
}

namespace Drovi::UI {

/// A badge that shows its object while its condition holds, checked again whenever one of the
/// events it follows is raised.
class NotificationTracker : public Drovi::Entities::Entity {
public:
    /// The condition; unset, the badge stays hidden.
    std::function<bool()> Tracker;

    /// Stores the condition and applies it at once.
    void Init(std::function<bool()> condition);
    /// Checks the condition again each time the event is raised, for as long as the tracker lives.
    void SetUpdateEvent(Drovi::Events::DEventBase& event);
    void SetUpdateEvents(const std::vector<Drovi::Events::DEventBase*>& events);
    /// The object is active exactly when a condition is stored and it returns true.
    virtual void UpdateState();
    void OverrideState(bool active);

    void Unsubscribe() override;

private:
    std::vector<Drovi::Events::DEventBase*> _events;
};

} // namespace Drovi::UI
