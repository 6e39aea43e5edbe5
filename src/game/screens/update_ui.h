#pragma once

#include "game/screens/base_ui.h"

#include <functional>

namespace engine {
class Button;
}

/// The notice that a newer version is out. It shows and hides its own object, with no screen events.
class UpdateUI final : public BaseUI {
public:
    engine::Ref<engine::Button> _nextButton;

    /// Shows the notice until its next button is pressed, then hides it and calls `callback`.
    void ShowUpdatePanel(std::function<void()> callback);

private:
    engine::Routine Wait(std::function<void()> callback);
    void NextPressed() { _waiting = false; }

    bool _waiting = false;
};

/// The notice that the device's storage is full.
class StorageUI final : public BaseUI {
public:
    engine::Ref<engine::Button> _nextButton;

protected:
    void OnCreate() override;

private:
    void NextPressed();
};
