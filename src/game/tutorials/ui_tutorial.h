#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/floor/i_tapable.h"
#include "game/player/blocking_screens.h"
#include "game/screens/base_ui.h"

#include <string>

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine
class TutorialMaskPlane;

/// The focus overlay: it takes every touch, darkens everything but one control through its mask
/// and plays a pointing finger on that control until the hint ends. The tutorials lift the
/// controls they want touched above it.
class UITutorial final : public BaseUI, public ITapBlockingScreen, public ITutorialOverlayScreen {
public:
    /// The marker laid over the focused control; the finger rides on it.
    engine::Ref<engine::RectTransform> _target;
    engine::Ref<TutorialMaskPlane> _tutorialMask;
    /// The finger, with an animator whose triggers name its motions ("IdleUI", "Swipe", "Hide").
    engine::Ref<engine::SceneObject> _finger;
    float _inDuration = 2.0f;  ///< Seconds of focusing.
    float _outDuration = 0.5f; ///< Seconds of unfocusing.

    /// Shows the overlay on `targetRect`, focused or not, with the finger motion `anim`.
    void ShowTutorial(engine::RectTransform& targetRect, bool needFocus, const std::string& anim);
    /// Ends the current hint; the overlay then hides itself.
    void HideTutorial() { _tutorialCompleted = true; }
    [[nodiscard]] engine::SceneObject* GetFinger() const { return _finger.Get(); }
    [[nodiscard]] bool IsHintRunning() const { return _hint.Running(); }

protected:
    void OnCreate() override;
    /// The marker stays on its control while the control moves (a window popping in, a page
    /// scrolling).
    void OnLateFrame() override;

private:
    engine::Routine Hint(engine::Ref<engine::RectTransform> targetRect, bool needFocus, std::string anim);
    void SetFingerShown(bool shown);
    void CoverTarget();

    bool _tutorialCompleted = false;
    engine::RoutineHandle _hint;
    engine::Ref<engine::RectTransform> _targetRect; ///< The control the hint is on.
};
