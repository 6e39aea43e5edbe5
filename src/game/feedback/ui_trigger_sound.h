#pragma once

#include "game/feedback/ui_sound.h"

namespace engine {
struct PointerEventData;
}

/// Sounds a touch area: the event trigger on its own object plays the sound when a finger that
/// went down on it is lifted.
class UITriggerSound final : public UISound {
protected:
    void OnCreate() override;

private:
    void Released(engine::PointerEventData& /*event*/) { PlaySound(); }
};
