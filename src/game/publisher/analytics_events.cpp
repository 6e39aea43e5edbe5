/*
 * Turns level events into one log line each, made of the status, the saved level number and the
 * type of level. The handlers go through `TrackProgression`, which reads the level from storage at
 * the moment of logging, so the line shows whatever number is saved by then. A full storage is
 * logged as an error on a path of its own.
 */
#include "game/publisher/analytics_events.h"

#include "game/framework/storage/game_storage.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"

namespace {

std::string_view StatusName(AnalyticsEvents::ProgressionStatus status) {
    switch (status) {
    case AnalyticsEvents::ProgressionStatus::Start:
        return "Start";
    case AnalyticsEvents::ProgressionStatus::Fail:
        return "Fail";
    case AnalyticsEvents::ProgressionStatus::Complete:
        return "Complete";
    case AnalyticsEvents::ProgressionStatus::BonusComplete:
        return "BonusComplete";
    }
    // Reached only by a value outside the enumerators; the log line then has an empty status.
    return {};
}

std::string_view TypeName(EventData::EventType type) {
    switch (type) {
    case EventData::EventType::Default:
        return "Default";
    case EventData::EventType::ExtraLevel:
        return "ExtraLevel";
    case EventData::EventType::Skin:
        return "Skin";
    }
    return {};
}

} // namespace

void AnalyticsEvents::TrackStorageFull() { Debug::LogError("Analytics: Storage is full!"); }

void AnalyticsEvents::GameInitEvent() { _showedRewardOffers = {}; }

void AnalyticsEvents::GameStartedEvent(const EventData& eventData, bool initial) {
    // A start that is not the initial one leaves no line.
    if (initial) TrackProgression(ProgressionStatus::Start, TypeName(eventData.Type));
}

void AnalyticsEvents::GameVictoryEvent(const EventData& eventData) {
    TrackProgression(ProgressionStatus::Complete, TypeName(eventData.Type));
}

// A defeat brings no event data, so its line names no level type.
void AnalyticsEvents::GameDefeatEvent() { TrackProgression(ProgressionStatus::Fail, ""); }

void AnalyticsEvents::TrackProgression(ProgressionStatus status, std::string_view text) {
    const int level = Drovi::Storages::Storages::Get<GameStorage>().Data.Level;
    Debug::LogFormat("Analytics: {0} Level {1} {2}", StatusName(status), level, text);
}
