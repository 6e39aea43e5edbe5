#pragma once

#include "engine/scene/component.h"
#include "game/feedback/feedback_service.h"

/// Adds a vibration to a control: the screens bind `Haptic` to the control's events.
class HapticUI final : public engine::Component {
public:
    FeedbackHapticTypes _type = FeedbackHapticTypes::Selection;

    void Haptic();
};
