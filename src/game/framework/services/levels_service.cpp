/*
 * Fetches the level order and level events from the remote service on demand and filters the
 * events for one level. TryGetLevelEvents is what triggers the fetch, so the plain getters return
 * whatever has been copied so far.
 */
#include "game/framework/services/levels_service.h"

#include "engine/scene/application.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/services/engine_constants.h"
#include "game/publisher/remote_service.h"

void LevelsService::Load() {
    if (_dataIsLoaded) return;
    const Drovi::Remote::IRemoteService* remote = Drovi::Remote::RemoteService::Instance;
    if (!remote) return;
    _levelsData = remote->LevelsData();
    _eventsData = remote->EventsData();
    // An empty order leaves the flag false, so the next query copies both sets again; a non-empty
    // one freezes them.
    _dataIsLoaded = !_levelsData.OrderOfLevels.empty();
}

bool LevelsService::TryGetLevelEvents(int level, std::vector<EventData>& eventsData) {
    Load();
    eventsData.clear();
    for (const EventData& e : _eventsData.Data) {
        if (e.Level == level) eventsData.push_back(e);
    }
    if (!eventsData.empty()) return true;
    eventsData.emplace_back(level);
    return false;
}

::LevelsData LevelsService::DefaultOrder() {
    ::LevelsData order;
    // With 5 scenes and a start index of 2, count is 3 and the order is 0, 1, 2; a count of zero
    // or less gives an empty order.
    const int count = engine::Application::Get().Scenes().SceneCountInBuild() - EngineConstants::START_LEVEL_INDEX;
    for (int i = 0; i < count; ++i)
        order.OrderOfLevels.push_back(i);
    return order;
}

::EventsData LevelsService::DefaultEventData() {
    const GameConfig* config = Drovi::Configs::Configs::Get<GameConfig>();
    return config ? config->EventsData : ::EventsData{};
}
