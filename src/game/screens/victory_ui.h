#pragma once

#include "game/screens/base_ui.h"

#include <functional>

namespace engine {
class Button;
class EventTrigger;
} // namespace engine

/// The level's victory panel. Its next button works once per showing.
class VictoryUI final : public BaseUI {
public:
    std::function<void()> OnNextButton;
    engine::Ref<engine::Button> RestartButton;
    engine::Ref<engine::Button> SettingsButton;
    engine::Ref<engine::Button> _nextButton;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void NextPressed();
};

/// The level's defeat panel.
class DefeatUI final : public BaseUI {
public:
    engine::Ref<engine::Button> RestartButton;
    engine::Ref<engine::Button> NextButton;
};

/// The title panel: a settings button and a tap anywhere to start.
class TitleUI final : public BaseUI {
public:
    engine::Ref<engine::Button> SettingsButton;
    engine::Ref<engine::EventTrigger> TapToStartTrigger;
};
