#pragma once

#include <string>

namespace platform {

/// The game configuration that the publisher delivers: three remote texts, each JSON or empty.
struct PublisherGameConfig {
    std::string RemoteConfigData;
    std::string OrderOfLevels;
    std::string LevelEvents;
};

/// The publisher's services as the game sees them. The game runs with a local stand-in that never
/// uses the network.
class Publisher {
public:
    virtual ~Publisher() = default;
    /// The game configuration, read once and then held.
    [[nodiscard]] virtual const PublisherGameConfig& GameConfig() = 0;
};

} // namespace platform
