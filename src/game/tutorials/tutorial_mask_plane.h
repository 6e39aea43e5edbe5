#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class Graphic;
class RectTransform;
} // namespace engine

/// The focus overlay's full-screen mask. It darkens the screen but for a round hole, which it
/// closes in on a focused control and opens out again. The hole lives in two global shader
/// properties: its centre in viewport coordinates and its size.
class TutorialMaskPlane final : public engine::Component {
public:
    static constexpr std::string_view TutorialMaskTargetScreenPosition = "TutorialMaskTargetScreenPosition";
    static constexpr std::string_view TutorialMaskTargetScreenSize = "TutorialMaskTargetScreenSize";
    /// Sizes the routines start from and end at; 10000 clears the whole screen.
    static constexpr float FOCUS_START_SIZE = 1000;
    static constexpr float UNFOCUS_END_SIZE = 10;
    static constexpr float CLEARED_SIZE = 10000;

    /// The last focused marker.
    engine::Ref<engine::RectTransform> _target;
    /// The full-screen dimmer.
    engine::Ref<engine::Graphic> _image;
    /// The hole's size when focused (its radius as a fraction of the screen height).
    float _focusSize = 0.2f;

    void FocusOnUIElement(engine::RectTransform& target, float duration);
    void UnFocus(float duration);
    void UnFocus(float x, float y, float duration);
    void FocusOnScreenPosition(float x, float y, float duration);
    /// The whole screen masked.
    void Show();
    void Hide();

    /// The hole as last set (for tests and the debug tools).
    [[nodiscard]] static float CurrentSize();

protected:
    /// The hole follows the focused marker.
    void OnLateFrame() override;

private:
    engine::Routine Focusing(float duration);
    engine::Routine Unfocusing(float duration);
    void SetPosition(float x, float y);
    void SetPositionFromTarget();
    static void SetSize(float size);
    void SetImageEnabled(bool enabled);

    bool _followTarget = false; ///< The hole was put on a marker, not on a screen point.
};
