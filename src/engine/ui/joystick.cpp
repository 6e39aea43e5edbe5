/*
 * Turns one finger's press, drags and lift into a direction vector and keeps the ring and knob in
 * step with it. A press claims the finger's id, drags with that id go through Follow, and a lift
 * or a disable goes through Release, which drops the claim. The claimed id is the shared state:
 * while it is set, further presses are ignored and the frame update leaves the ring shown. While
 * no finger holds the stick, the late frame step can report the ring's screen circle to the input
 * module.
 */
#include "engine/ui/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void Joystick::OnEnable() {
    if (hideWhenReleased && !IsHeld()) SetBackgroundShown(false);
}

// Repeated each frame, so a background switched on from elsewhere goes away again while no finger
// holds the stick.
void Joystick::OnFrame() {
    if (hideWhenReleased && !IsHeld()) SetBackgroundShown(false);
}

float Joystick::Radius() const {
    const RectTransform* bg = background.Get();
    // The lower bound keeps the division by the radius in Follow finite when the ring has no
    // width.
    return bg ? std::max(bg->Size().x * 0.5f, 1e-3f) : 1.0f;
}

bool Joystick::BackgroundShown() const {
    const RectTransform* bg = background.Get();
    return bg && bg->Owner().ActiveSelf();
}

void Joystick::SetBackgroundShown(bool shown) {
    if (auto* bg = background.Get(); bg && bg->Owner().ActiveSelf() != shown) bg->Owner().SetActive(shown);
}

Vec2 Joystick::HandleScreenPosition() const {
    if (const RectTransform* h = handle.Get()) return h->ScreenRect().Center();
    if (const RectTransform* bg = background.Get()) return bg->ScreenRect().Center();
    return Vec2(0);
}

void Joystick::OnPointerDown(PointerEventData& event) {
    if (_finger >= 0) return; // one finger at a time
    _finger = event.pointerId;
    event.useDragThreshold = false;
    RectTransform* bg = background.Get();
    // Saved before the floating move below, because Release puts the ring back here.
    if (bg) _restPosition = bg->AnchoredPosition();
    if (bg && mode == Mode::Floating) {
        // Put the ring's centre under the finger.
        if (const RectTransform* parent = bg->ParentRect()) {
            const Vec2 local = parent->WorldToLocal(event.position);
            const Rect r = parent->GetRect();
            const Vec2 anchorRef =
                r.Min() + r.Size() * (bg->AnchorMin() + (bg->AnchorMax() - bg->AnchorMin()) * bg->Pivot());
            const Rect own = bg->GetRect();
            // Subtracting the ring's own centre puts its middle, not its pivot, on the finger. For
            // a ring 100 wide with its pivot on the left edge that centre is at x 50, so the pivot
            // lands 50 to the left of the finger.
            bg->SetAnchoredPosition(local - anchorRef - own.Center());
        }
    }
    SetBackgroundShown(true);
    Follow(event.position);
    onPressed.Invoke();
}

void Joystick::OnDrag(PointerEventData& event) {
    if (event.pointerId == _finger) Follow(event.position);
}

void Joystick::OnPointerUp(PointerEventData& event) {
    if (event.pointerId == _finger) Release();
}

void Joystick::Follow(Vec2 screenPoint) {
    RectTransform* bg = background.Get();
    if (!bg) return;
    const Vec2 local = bg->WorldToLocal(screenPoint) - bg->GetRect().Center();
    const float radius = Radius();
    Vec2 offset = local / radius;
    const float length = glm::length(offset);
    if (length > 1) offset /= length;
    const float clamped = std::min(length, 1.0f);
    if (clamped <= deadZone || clamped <= 0) {
        _direction = Vec2(0);
    } else {
        // The first factor is a unit vector, the second the rescaled length: with a dead zone of
        // 0.1, a deflection of 0.55 gives 0.45 / 0.9 = 0.5. The handle below uses the raw offset,
        // so it moves inside the dead zone too.
        _direction = offset / clamped * ((clamped - deadZone) / (1 - deadZone));
    }
    if (RectTransform* h = handle.Get()) {
        h->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        h->SetAnchoredPosition(offset * radius);
    }
}

void Joystick::Release() {
    // Read before the reset, so that onReleased fires only if a finger was down; OnDisable also
    // comes here with an idle stick.
    const bool wasHeld = _finger >= 0;
    _finger = -1;
    _direction = Vec2(0);
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(Vec2(0));
    if (RectTransform* bg = background.Get(); bg && mode == Mode::Floating) bg->SetAnchoredPosition(_restPosition);
    if (hideWhenReleased) SetBackgroundShown(false);
    if (wasHeld) onReleased.Invoke();
}

void Joystick::OnDisable() {
    Release();
    if (steeredByArrowKeys) {
        Application* app = Application::Current();
        if (Input* input = app ? app->Module<Input>() : nullptr) input->SetKeyStick(std::nullopt, 0);
    }
}

void Joystick::OnLateFrame() {
    // A held floating ring sits under the finger, not at its resting place, so nothing is reported
    // until it is let go.
    if (!steeredByArrowKeys || IsHeld()) return;
    Application* app = Application::Current();
    Input* input = app ? app->Module<Input>() : nullptr;
    const RectTransform* bg = background.Get();
    if (!input || !bg) return;
    // The resting ring's place, which layout may still move; a hidden ring keeps its rect.
    const Rect r = bg->ScreenRect();
    input->SetKeyStick(r.Center(), r.width * 0.5f);
}

} // namespace engine
