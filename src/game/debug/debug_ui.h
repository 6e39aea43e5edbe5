#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/screens/base_ui.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {
class Button;
class InputField;
class RectTransform;
class Scene;
class Text;
} // namespace engine
class DebugUILabel;

/// The testers' panel, wired only in debug mode: a log console of coloured one-line entries with
/// a detail view, a level picker, the frame-time overlay, switches for saved test flags, a
/// target-frame-rate field, a coin button, a storage wipe and a version line. The game service
/// opens and closes it with five fingers or the D key.
class DebugUI final : public BaseUI {
public:
    static constexpr int MAX_DEBUG_LABELS_COUNT = 65;
    static constexpr float ADD_COINS = 1000;

    engine::Color _defaultButtonColor = engine::Color::White;
    engine::Color _activeButtonColor = engine::Color::Hex("#6BD14B");

    engine::Ref<engine::Button> _logButton;
    engine::Ref<engine::Button> _configLevelsButton;
    engine::Ref<engine::Button> _fpsButton;
    engine::Ref<engine::Button> _hideInfoButton;
    engine::Ref<engine::Button> _enableFingerButton;
    engine::Ref<engine::Button> _addCoinsButton;
    engine::Ref<engine::Button> _targetFpsButton;
    engine::Ref<engine::Button> _updatePopup;
    engine::Ref<engine::Button> _clearStorageButton;

    engine::Ref<engine::InputField> _targetFpsField;
    engine::Ref<engine::RectTransform> _versionParent;
    engine::Ref<engine::Text> _versionText;
    engine::Ref<engine::Text> _storageTotalText;
    engine::Ref<engine::Text> _storageAvaibleText;

    engine::Ref<engine::SceneObject> _logUI;
    engine::Ref<engine::SceneObject> _configLevelsUI;
    engine::Ref<engine::SceneObject> _fpsUI;
    /// Carries a button that closes it and a text that shows the opened message.
    engine::Ref<engine::SceneObject> _detailDebugUI;

    /// The hidden template line; its parent holds the console's lines.
    engine::Ref<DebugUILabel> LabelObject;
    engine::Ref<engine::RectTransform> _scrollView;
    engine::Ref<engine::RectTransform> _detailDebugScrollView;

    engine::Color _logColor = engine::Color::Hex("#3B3054");
    engine::Color _warningColor = engine::Color::Hex("#CC6617");
    engine::Color _errorColor = engine::Color::Hex("#BC3832");

    /// Shows or hides the panel (with the screen event), then fills in the storage figures and
    /// readies the frame-rate field.
    void SetActive(bool active) override;
    /// Adds a console line.
    void AddLine(const std::string& message, engine::Color color);
    [[nodiscard]] int LineCount() const { return static_cast<int>(_labels.size()); }
    /// The version line's text for a loaded scene.
    [[nodiscard]] static std::string VersionText(const std::string& version, const std::string& scene, int level);
    /// Parses a typed frame rate and brings it into 10..99; none when it is not a whole number.
    [[nodiscard]] static std::optional<int> ParseTargetFps(const std::string& text);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Wire();
    void RefreshColors();
    void Toggle(const engine::Ref<engine::SceneObject>& panel);
    void ToggleHideInfo();
    void ToggleFinger();
    void ApplyTargetFps();
    void AddCoins();
    void ShowUpdatePopup();
    void ClearStorage();
    void ShowDetail(const std::string& message);
    void SceneLoaded(engine::Scene& scene);
    engine::Routine LoadLevel(int buildIndex);

    std::deque<engine::Ref<DebugUILabel>> _labels;
    bool _wired = false;
};
