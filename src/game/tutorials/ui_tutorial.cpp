/*
 * Runs one hint at a time as a routine: it lays the marker over the control, focuses the mask on
 * request, starts the finger's motion and waits for the flag that HideTutorial sets. Then it plays
 * the hide motion, lifts the mask and deactivates its own object. While the routine runs, each
 * late frame lays the marker again.
 */
#include "game/tutorials/ui_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorials/tutorial_mask_plane.h"

#include <algorithm>

namespace {
constexpr float FINGER_HIDE_TIME = 0.2f; ///< Seconds the finger takes to go.
} // namespace

void UITutorial::OnCreate() { SetFingerShown(false); }

void UITutorial::SetFingerShown(bool shown) {
    if (_finger) _finger->SetActive(shown);
}

void UITutorial::ShowTutorial(engine::RectTransform& targetRect, bool needFocus, const std::string& anim) {
    SetActive(true);
    // Cleared before the routine starts, since a flag left set by the previous hint would end the
    // new one at once.
    _tutorialCompleted = false;
    if (!needFocus && _tutorialMask) _tutorialMask->Hide();
    // One hint at a time: a new one takes over the marker and the finger.
    _hint.Stop();
    _hint = StartRoutine(Hint(&targetRect, needFocus, anim));
}

void UITutorial::CoverTarget() {
    if (!_target || !_targetRect) return;
    // The marker covers the control, whatever the control's pivot.
    const engine::Rect screen = _targetRect->ScreenRect();
    const engine::Canvas* canvas = Owner().GetInParent<engine::Canvas>().Get();
    // Converts pixels to canvas units: 300 pixels at a scale of 1.5 become 200. The lower bound
    // prevents a division by zero.
    const float scale = canvas ? std::max(canvas->RootCanvas().ScaleFactor(), 0.0001f) : 1.0f;
    const engine::Vec2 size = screen.Size() / scale;
    if (_target->SizeDelta() != size) _target->SetSizeDelta(size);
    _target->GetTransform().SetPosition(engine::Vec3(screen.Center(), 0));
}

void UITutorial::OnLateFrame() {
    if (_hint.Running()) CoverTarget();
}

// The arguments are held by value because the routine outlives the call that starts it.
engine::Routine UITutorial::Hint(engine::Ref<engine::RectTransform> targetRect, bool needFocus, std::string anim) {
    _targetRect = targetRect;
    CoverTarget();
    // The mask focuses on the marker, not on the control, so the marker must be in place first.
    if (needFocus && _tutorialMask && _target) _tutorialMask->FocusOnUIElement(*_target, _inDuration);
    SetFingerShown(true);
    engine::Animator* animator = _finger ? _finger->Get<engine::Animator>().Get() : nullptr;
    if (animator) animator->SetTrigger(anim);
    auto hint = engine::Until([this] { return _tutorialCompleted; });
    co_await std::move(hint);
    if (animator) animator->SetTrigger("Hide");
    auto hide = engine::Seconds(FINGER_HIDE_TIME);
    co_await hide;
    if (needFocus && _tutorialMask) {
        _tutorialMask->UnFocus(_outDuration);
        auto out = engine::Seconds(_outDuration);
        co_await out;
    }
    SetFingerShown(false);
    co_await engine::NextFrame();
    // The hint ended by itself: the overlay goes without announcing it.
    Owner().SetActive(false);
}
