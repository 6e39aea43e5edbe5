/*
 * Lists event names from the fixed table in EventsService, so the answer is the same before
 * CollectEvents has run. The filter works on copies of those names.
 */
#include "game/framework/events/events_extension.h"

#include "game/framework/events/events_service.h"

#include <algorithm>
#include <cctype>

namespace Drovi::Events {

std::vector<std::string> EventsExtension::GetAppEventsNames() {
    std::vector<std::string> names;
    for (const auto& [name, event] : EventsService::AllEvents())
        names.emplace_back(name);
    return names;
}

std::vector<std::string> EventsExtension::GetAppEventsNamesSorted(std::string_view match) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    std::vector<std::string> names;
    for (std::string& name : GetAppEventsNames()) {
        // An empty match is found at the start of a name, so it keeps them all; "shelf" keeps
        // OnItemPlacedOnShelf but not OnShopShelvesPageClosed.
        const auto found = std::search(name.begin(), name.end(), match.begin(), match.end(),
                                       [&](char a, char b) { return lower(a) == lower(b); });
        if (found != name.end()) names.push_back(std::move(name));
    }
    return names;
}

} // namespace Drovi::Events
