#pragma once

#include "game/framework/events/devent.h"

#include <cstdint>

namespace Drovi::Managers {

/// Subscribes a static function of a manager to an event. The function itself is the
/// subscriber's identity, so subscribing it twice fails as for any handler.
template <class... A> void Listen(Events::DEvent<A...>& event, void (*handler)(A...)) {
    event.SubscribeFull(reinterpret_cast<const void*>(handler), reinterpret_cast<std::uintptr_t>(handler), handler);
}

template <class... A> void Unlisten(Events::DEvent<A...>& event, void (*handler)(A...)) {
    event.UnsubscribeFull(reinterpret_cast<const void*>(handler), reinterpret_cast<std::uintptr_t>(handler));
}

} // namespace Drovi::Managers
