#pragma once

#include "engine/scene/component.h"
#include "game/framework/events/devent.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Drovi::Events {
class IListener;
}

/// Finds an event by its name.
class IEventsService {
public:
    virtual ~IEventsService() = default;
    [[nodiscard]] virtual Drovi::Events::DEventBase* GetEventByName(std::string_view name) const = 0;
};

/// Names every event of the two containers before the first scene, and binds the listener assets
/// to events by name when the services scene is created.
class EventsService final : public engine::Component, public IEventsService {
public:
    static inline IEventsService* Instance = nullptr;
    static constexpr std::string_view PATH_TO_LISTENER_CONFIGS = "EventListeners/";

    /// Registers every event under its field's name; runs once before the first scene loads.
    /// A second event of the same name is an error and leaves the rest unregistered.
    static void CollectEvents();
    /// Every event in declaration order, container by container, with its name.
    static const std::vector<std::pair<std::string_view, Drovi::Events::DEventBase*>>& AllEvents();
    static Drovi::Events::DEventBase* Find(std::string_view name);
    /// Forgets the registry and every subscriber (when the application ends).
    static void Reset();

    [[nodiscard]] Drovi::Events::DEventBase* GetEventByName(std::string_view name) const override { return Find(name); }

    EventsService();
    ~EventsService() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Loads the listener assets and binds each to its events.
    void InitListeners();

    /// The bound listener assets, kept for the run.
    std::vector<std::unique_ptr<Drovi::Events::IListener>> _listeners;
};
