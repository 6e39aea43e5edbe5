#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Drovi::Events {

/// The registered event names, for choosing events in listener assets.
class EventsExtension {
public:
    /// Every event name, container by container, in declaration order.
    static std::vector<std::string> GetAppEventsNames();
    /// The names that contain `match`, ignoring case, in the same order.
    static std::vector<std::string> GetAppEventsNamesSorted(std::string_view match);
};

} // namespace Drovi::Events
