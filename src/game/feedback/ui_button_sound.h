#pragma once

#include "game/feedback/ui_sound.h"

/// Sounds the button on its own object whenever that button clicks.
class UIButtonSound final : public UISound {
protected:
    void OnCreate() override;

private:
    void Clicked() { PlaySound(); }
};
