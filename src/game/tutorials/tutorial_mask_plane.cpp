/*
 * Moves and resizes the mask's round hole by writing two global shader properties, so the current
 * size is read back from there and not from a member. The focus and unfocus calls stop the earlier
 * routine before they start their own, which leaves one animation driving the size. The follow
 * flag decides whether the late frame keeps centring the hole on the marker or leaves it at a
 * fixed point.
 */
#include "game/tutorials/tutorial_mask_plane.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace {
// Null without a graphics module: the setters then do nothing and CurrentSize answers
// CLEARED_SIZE.
engine::ShaderGlobals* Globals() {
    engine::GraphicsModule* graphics = engine::GraphicsModule::Current();
    return graphics ? &graphics->Globals() : nullptr;
}
} // namespace

float TutorialMaskPlane::CurrentSize() {
    const engine::ShaderGlobals* globals = Globals();
    return globals ? globals->GetFloat(TutorialMaskTargetScreenSize, CLEARED_SIZE) : CLEARED_SIZE;
}

void TutorialMaskPlane::SetSize(float size) {
    if (engine::ShaderGlobals* globals = Globals()) globals->SetFloat(TutorialMaskTargetScreenSize, size);
}

void TutorialMaskPlane::SetPosition(float x, float y) {
    if (engine::ShaderGlobals* globals = Globals())
        globals->SetVector(TutorialMaskTargetScreenPosition, engine::Vec4(x, y, 0, 0));
}

void TutorialMaskPlane::SetPositionFromTarget() {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera or a marker the hole stays where it was last put.
    if (!camera || !_target) return;
    // A screen canvas's world space is the screen, so the marker's centre is its screen point.
    const engine::Vec2 centre = _target->ScreenRect().Center();
    const engine::Vec3 viewport = camera->ScreenToViewportPoint(engine::Vec3(centre, 0));
    if (engine::ShaderGlobals* globals = Globals())
        globals->SetVector(TutorialMaskTargetScreenPosition, engine::Vec4(viewport, 0));
}

void TutorialMaskPlane::SetImageEnabled(bool enabled) {
    if (_image) _image->SetEnabled(enabled);
}

void TutorialMaskPlane::OnLateFrame() {
    // Measured again each frame, so the hole keeps up with a marker that moves.
    if (_followTarget && _image && _image->Enabled()) SetPositionFromTarget();
}

void TutorialMaskPlane::FocusOnUIElement(engine::RectTransform& target, float duration) {
    _target = &target;
    _followTarget = true;
    SetImageEnabled(true);
    SetPositionFromTarget();
    StopAllRoutines();
    StartRoutine(Focusing(duration));
}

void TutorialMaskPlane::UnFocus(float duration) {
    StopAllRoutines();
    // With no marker to open out from, the mask is cleared at once and no routine is started.
    if (!engine::Camera::Main() || !_target) {
        SetSize(CLEARED_SIZE);
        SetImageEnabled(false);
        return;
    }
    SetImageEnabled(true);
    // Show or a focus on a screen point may have turned following off; the hole returns to the
    // last focused marker.
    _followTarget = true;
    SetPositionFromTarget();
    StartRoutine(Unfocusing(duration));
}

void TutorialMaskPlane::UnFocus(float x, float y, float duration) {
    StopAllRoutines();
    _followTarget = false;
    SetImageEnabled(true);
    // Viewport coordinates: 0.5, 0.5 is the middle of the screen.
    SetPosition(x, y);
    StartRoutine(Unfocusing(duration));
}

void TutorialMaskPlane::FocusOnScreenPosition(float x, float y, float duration) {
    StopAllRoutines();
    _followTarget = false;
    SetPosition(x, y);
    StartRoutine(Focusing(duration));
}

void TutorialMaskPlane::Show() {
    _followTarget = false;
    SetImageEnabled(true);
    SetPosition(2, 2); // off the screen
    SetSize(0.01f);
}

void TutorialMaskPlane::Hide() { SetImageEnabled(false); }

engine::Routine TutorialMaskPlane::Focusing(float duration) {
    SetImageEnabled(true);
    float size = FOCUS_START_SIZE;
    float t = 0;
    SetSize(size);
    while (t < 1) {
        // The floor keeps a zero duration from dividing by zero: a frame of 0.016 s then gives t =
        // 160, which is clamped to 1 and finishes in one step.
        t += GetTime().deltaTime / std::max(duration, 0.0001f);
        // Each step covers the fraction t of what is left: fast at first, exact at the end.
        size += (_focusSize - size) * std::clamp(t, 0.0f, 1.0f);
        // With a duration of 1 s, frames of 0.25 s and a focus size of 0.2, the size goes from
        // 1000 to 750.05, 375.1, 93.9 and 0.2.
        SetSize(size);
        co_await engine::NextFrame();
    }
}

engine::Routine TutorialMaskPlane::Unfocusing(float duration) {
    float t = 0;
    while (t < 1) {
        t += GetTime().deltaTime / std::max(duration, 0.0001f);
        // Linear, unlike Focusing: with a focus size of 0.2, half the time gives 0.2 + 9.8 * 0.5 =
        // 5.1.
        SetSize(_focusSize + (UNFOCUS_END_SIZE - _focusSize) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    // By now the hole's radius is ten screen heights, so the dimmer can go without a visible jump.
    SetImageEnabled(false);
}
