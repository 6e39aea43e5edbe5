#pragma once

#include "game/framework/game_enums.h"

#include <string>
#include <vector>

/// A level event: a kind of level with a price, travelling with the start and victory events.
/// Its field names are also the keys of a level event in the remote configuration.
struct EventData {
    enum class EventType { Default = 0, ExtraLevel = 1, Skin = 2 };

    EventType Type = EventType::Default;
    int Level = 0;
    std::string Id;
    int Cost = 0;
    ::PriceType PriceType = ::PriceType::Coins;

    EventData() = default;
    /// The default event of a level: free, with no id.
    explicit EventData(int level)
        : Level(level)
        , PriceType(::PriceType::Free) {}
};

/// A list of level events.
struct EventsData {
    std::vector<EventData> Data;
};
