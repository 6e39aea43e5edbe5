#pragma once

#include "game/framework/services/game_events_listener.h"

#include <string>
#include <string_view>
#include <vector>

/// Writes the level's progression to the debug log: its first start, its victory and its
/// defeat. It sends nothing to the publisher.
class AnalyticsEvents final : public GameEventsListener {
public:
    enum class ProgressionStatus { Start = 0, Fail = 1, Complete = 2, BonusComplete = 3 };

    /// Renewed at every level initialisation; nothing reads it.
    static inline std::vector<std::string> _showedRewardOffers;

    /// Reports that the device's storage is full (always written).
    static void TrackStorageFull();

protected:
    void GameInitEvent() override;
    void GameStartedEvent(const EventData& eventData, bool initial) override;
    void GameVictoryEvent(const EventData& eventData) override;
    void GameDefeatEvent() override;

private:
    static void TrackProgression(ProgressionStatus status, std::string_view text);
};
