#pragma once

#include "game/screens/base_ui.h"

#include <functional>

namespace engine {
class Button;
class EventTrigger;
class Text;
class Toggle;
struct PointerEventData;
} // namespace engine

/// The settings panel: sound, music and haptics switches, the support, follow-us and
/// withdraw-consent buttons and the version. It opens without the screen framework's event and
/// closes through it.
class SettingsUI final : public BaseUI {
public:
    /// Called when the panel closes.
    std::function<void()> OnClose;
    engine::Ref<engine::Toggle> MusicToggle;
    engine::Ref<engine::Toggle> SoundToggle;
    engine::Ref<engine::Toggle> HapticToggle;
    engine::Ref<engine::Button> WithdrawConcentButton;
    engine::Ref<engine::Button> SupportButton;
    engine::Ref<engine::EventTrigger> _backTrigger;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _followUsButton;
    engine::Ref<engine::Text> _versionText;

    [[nodiscard]] bool withdrawConcentButtonActive() const { return true; }

    /// Shows the panel directly: no `OnUIOpened` is raised.
    void Open();
    void Close();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LevelInit();
    /// The panel answers its opening and each way of closing it with a soft tap.
    void SoftHaptic();
    void ClosePressed() { Close(); }
    /// Opens the game's page (`GameConfig.FollowUsUrl`, always an http or https address) in the
    /// system's browser.
    void FollowUsPressed();
    void BackPressed(engine::PointerEventData& /*event*/) { Close(); }
    engine::Routine CloseRoutine();
};
