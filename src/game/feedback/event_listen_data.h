#pragma once

#include "game/feedback/feedback_service.h"
#include "game/framework/configs/audio_config.h"

#include <string>
#include <vector>

namespace Drovi::Events {

/// One event named as it is registered: a field name of `GameEvents` or `ServicesEvents`.
struct DEventAsset {
    std::string EventName;
};

/// An entry of a listener asset: the events it listens to, in order.
struct EventListenData {
    std::string name; ///< The entry's caption; kept equal to its first event's name.
    std::vector<DEventAsset> EventDatas;

    /// Renames the entry after its first event, or "NewEvent" when it has none.
    void Validate() { name = EventDatas.empty() ? "NewEvent" : EventDatas.front().EventName; }
};

/// An entry that plays a clip set on the sound-effects source.
struct SoundListenData : EventListenData {
    AudioServiceData SoundData;
};

/// An entry that plays a vibration.
struct VibrationListenData : EventListenData {
    ::HapticData HapticData;
};

} // namespace Drovi::Events
