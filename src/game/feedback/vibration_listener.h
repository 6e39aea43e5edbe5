#pragma once

#include "game/feedback/scriptable_listener.h"

namespace Drovi::Events {

/// Plays an entry's vibration when one of its events is raised.
class VibrationListener final : public ScriptableListener<VibrationListenData> {
protected:
    void Invoke(VibrationListenData& data) override;
};

} // namespace Drovi::Events
