/*
 * Applies the publisher's three remote texts: settings, order of levels and level events. Fetch
 * waits a frame, parses each text through the shared Load helper, stores the results and then
 * calls its listener. A broken text is replaced by its own fallback while the others still apply.
 * The settings land in the RemoteConfig asset, which Data reads; the two lists stay in the
 * service.
 */
#include "game/publisher/remote_service.h"

#include "engine/scene/application.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/utils/debug.h"
#include "platform/publisher/publisher.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Drovi::Remote {

namespace {

// Static so that the returned reference stays valid when there is no publisher.
const platform::PublisherGameConfig& PublisherConfig() {
    static const platform::PublisherGameConfig none;
    platform::Publisher* publisher = engine::Application::Get().Device<platform::Publisher>();
    return publisher ? publisher->GameConfig() : none;
}

// Registers an asset with the built-in values if there is none yet, so callers need no null test.
RemoteConfig& Asset() {
    RemoteConfig* asset = Configs::Configs::Get<RemoteConfig>();
    if (!asset) asset = &Configs::Configs::Set(std::make_unique<RemoteConfig>());
    return *asset;
}

/// One remote text: empty gives the fallback quietly, broken gives it with the error logged.
template <class T, class Parse> T Load(const std::string& text, T fallback, Parse parse) {
    if (text.empty()) return fallback;
    try {
        const auto json = nlohmann::json::parse(text);
        // The text null is valid JSON but carries nothing, so it counts as empty and logs no
        // error.
        if (json.is_null()) return fallback;
        return parse(json);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return fallback;
    }
}

EventData ReadEvent(const nlohmann::json& e) {
    if (!e.is_object()) throw std::runtime_error("a level event must be an object");
    EventData data;
    // An absent member counts as 0, but an explicit null reaches RemoteInt and throws, unlike in
    // Take.
    const auto member = [&](const char* key) {
        const auto it = e.find(key);
        return it == e.end() ? 0 : RemoteInt(*it, key);
    };
    const int type = member("Type");
    const int price = member("PriceType");
    // Tested before the casts so that no number outside 0 to 2 becomes an enum value; 2.9 has
    // already been cut to 2 and passes.
    if (type < 0 || type > 2) throw std::runtime_error("a level event's Type must be 0, 1 or 2");
    if (price < 0 || price > 2) throw std::runtime_error("a level event's PriceType must be 0, 1 or 2");
    data.Type = static_cast<EventData::EventType>(type);
    data.Level = member("Level");
    data.Id = e.value("Id", std::string());
    data.Cost = member("Cost");
    data.PriceType = static_cast<::PriceType>(price);
    return data;
}

nlohmann::json WriteEvents(const ::EventsData& events) {
    nlohmann::json list = nlohmann::json::array();
    for (const EventData& e : events.Data) {
        list.push_back({{"Type", static_cast<int>(e.Type)},
                        {"Level", e.Level},
                        {"Id", e.Id},
                        {"Cost", e.Cost},
                        {"PriceType", static_cast<int>(e.PriceType)}});
    }
    return {{"Data", list}};
}

} // namespace

const RemoteConfigData& RemoteService::Data() const { return Asset().Data; }

RemoteConfigData RemoteService::TryLoadRemoteConfig() {
    // The fallback is the asset's present data, so a broken text changes nothing; a readable one
    // replaces every field, and keys it lacks get the struct's defaults.
    return Load(PublisherConfig().RemoteConfigData, Asset().Data,
                [](const nlohmann::json& json) { return RemoteConfigData::FromJson(json); });
}

::LevelsData RemoteService::TryLoadRemoteLevelsData() {
    return Load(PublisherConfig().OrderOfLevels, LevelsService::DefaultOrder(), [](const nlohmann::json& json) {
        if (!json.is_object()) throw std::runtime_error("the order of levels must be an object");
        ::LevelsData data;
        // A missing key throws here, as one bad entry does below, so the default order is used
        // whole and never mixed with delivered levels.
        const auto& order = json.at("OrderOfLevels");
        if (!order.is_array()) throw std::runtime_error("OrderOfLevels must be a list of numbers");
        for (const auto& level : order)
            data.OrderOfLevels.push_back(RemoteInt(level, "OrderOfLevels"));
        return data;
    });
}

::EventsData RemoteService::TryLoadRemoteEventsData() {
    return Load(PublisherConfig().LevelEvents, LevelsService::DefaultEventData(), [](const nlohmann::json& json) {
        if (!json.is_object()) throw std::runtime_error("the level events must be an object");
        ::EventsData data;
        // One unreadable event rejects the whole list in favour of the default events.
        for (const auto& e : json.at("Data"))
            data.Data.push_back(ReadEvent(e));
        return data;
    });
}

engine::Routine RemoteService::Fetch() {
    co_await engine::NextFrame();
    const platform::PublisherGameConfig& config = PublisherConfig();
    Debug::Log("Icoming config/" + nlohmann::json{{"RemoteConfigData", config.RemoteConfigData},
                                                  {"OrderOfLevels", config.OrderOfLevels},
                                                  {"LevelEvents", config.LevelEvents}}
                                       .dump());
    _remoteLevelsData = TryLoadRemoteLevelsData();
    _remoteEventsData = TryLoadRemoteEventsData();
    Asset().Data = TryLoadRemoteConfig();
    Debug::Log("Loaded remote data: " + nlohmann::json{{"Data", Asset().Data.ToJson()}}.dump());
    Debug::Log("Loaded levels data: " + nlohmann::json{{"OrderOfLevels", _remoteLevelsData.OrderOfLevels}}.dump());
    Debug::Log("Loaded level events data: " + WriteEvents(_remoteEventsData).dump());
    // Called once all three results are stored, so a listener finds the new data, while _inited is
    // still to be set.
    if (OnFetchRemoteConfigs) OnFetchRemoteConfigs();
    _inited = true;
}

} // namespace Drovi::Remote
