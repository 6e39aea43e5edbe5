#pragma once

#include "engine/scene/component.h"
#include "game/framework/configs/audio_config.h"

/// What the two control-sound components share: the sound they play on the sound-effects source,
/// their own clip set when `_custom` is set, otherwise the configured button sound.
class UISound : public engine::Component {
public:
    bool _custom = false;
    AudioServiceData _customSound;

    /// Plays the sound once, through the audio service (which decides whether sound is muted).
    void PlaySound();
};
