#pragma once

#include "platform/publisher/publisher.h"

#include <memory>
#include <optional>

namespace engine {
class FileStore;
}

namespace platform {

/// The publisher stand-in: the remote texts come from an optional `publisher.json` in the data
/// folder (members "RemoteConfigData", "OrderOfLevels" and "LevelEvents", each a JSON value or a
/// text holding one); without the file every text is empty.
class LocalPublisher final : public Publisher {
public:
    static constexpr const char* FILE_NAME = "publisher.json";

    explicit LocalPublisher(std::shared_ptr<engine::FileStore> files);
    [[nodiscard]] const PublisherGameConfig& GameConfig() override;

private:
    std::shared_ptr<engine::FileStore> _files;
    std::optional<PublisherGameConfig> _config;
};

} // namespace platform
