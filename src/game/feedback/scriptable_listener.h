#pragma once

#include "game/feedback/event_listen_data.h"
#include "game/feedback/i_listener.h"
#include "game/framework/events/events_service.h"

#include <vector>

namespace Drovi::Events {

/// A listener asset of entries of type T. Each entry is bound once to every event it names; when
/// one of them is raised, whatever its arguments, the asset's `Invoke` runs with the entry.
/// The entries must not be added or removed once bound: the bindings point at them.
template <class T> class ScriptableListener : public IListener {
public:
    std::vector<T> ListenDatas;

    /// Binds every entry to its events. A name that is not registered is skipped; the same name
    /// twice in one entry is an error from the event, and stops the binding there.
    void Subscribe() override {
        for (T& entry : ListenDatas) {
            for (const DEventAsset& asset : entry.EventDatas) {
                DEventBase* event = Lookup(asset.EventName);
                if (!event) continue;
                event->Subscribe(&entry, kCallback, [this, &entry] { Invoke(entry); });
            }
        }
    }

    void Unsubscribe() override {
        for (T& entry : ListenDatas) {
            for (const DEventAsset& asset : entry.EventDatas) {
                if (DEventBase* event = Lookup(asset.EventName)) event->Unsubscribe(&entry, kCallback);
            }
        }
    }

    /// Runs the editor's check on every entry.
    virtual void Validate() {
        for (T& entry : ListenDatas)
            entry.Validate();
    }

protected:
    virtual void Invoke(T& data) = 0;

private:
    /// The key of an entry's callback: one callback per entry, shared by all its events.
    static constexpr std::uintptr_t kCallback = 1;

    static DEventBase* Lookup(const std::string& name) {
        const IEventsService* events = EventsService::Instance;
        return events ? events->GetEventByName(name) : EventsService::Find(name);
    }
};

} // namespace Drovi::Events
