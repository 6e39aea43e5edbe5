#pragma once

#include "game/feedback/scriptable_listener.h"

namespace Drovi::Events {

/// Plays an entry's clip set once on the sound-effects source when one of its events is raised.
class SoundsListener final : public ScriptableListener<SoundListenData> {
protected:
    void Invoke(SoundListenData& data) override;
};

} // namespace Drovi::Events
