#include "platform/publisher/local_publisher.h"

#include "engine/core/log.h"
#include "engine/storage/file_store.h"

#include <nlohmann/json.hpp>

namespace platform {

LocalPublisher::LocalPublisher(std::shared_ptr<engine::FileStore> files)
    : _files(std::move(files)) {}

const PublisherGameConfig& LocalPublisher::GameConfig() {
    if (_config) return *_config;
    _config.emplace();
    if (!_files || !_files->Exists(FILE_NAME)) return *_config;
    const auto text = _files->ReadText(FILE_NAME);
    if (!text) return *_config;
    try {
        const auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("the file must hold one object");
        // A member may hold the JSON itself or a text with the JSON in it, as a real delivery would.
        const auto member = [&](const char* key) -> std::string {
            const auto it = json.find(key);
            if (it == json.end() || it->is_null()) return {};
            return it->is_string() ? it->get<std::string>() : it->dump();
        };
        _config->RemoteConfigData = member("RemoteConfigData");
        _config->OrderOfLevels = member("OrderOfLevels");
        _config->LevelEvents = member("LevelEvents");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error: ") + FILE_NAME +
                           " is not usable, the remote texts stay empty: " + e.what());
    }
    return *_config;
}

} // namespace platform
