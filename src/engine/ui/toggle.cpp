/*
 * Holds an on/off state and a progress value that chases it, from which the whole look is
 * computed. Setting the state does not touch the look: OnFrame sees that progress differs from the
 * target and moves it, while Snap skips the transition.
 */
#include "engine/ui/toggle.h"

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) { _isOn = on; }

void Toggle::Snap() {
    _progress = _isOn ? 1.0f : 0.0f;
    ApplyLook();
}

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Snap();
}

void Toggle::OnFrame() {
    Selectable::OnFrame();
    const float target = _isOn ? 1.0f : 0.0f;
    if (_progress == target) return;
    // Unscaled time keeps the switch moving while game time is stopped. With 0.15 s and a 0.03 s
    // frame the step is 0.2, so five frames finish it.
    const float step = transitionTime > 0 ? GetTime().unscaledDeltaTime / transitionTime : 1.0f;
    _progress = _progress < target ? std::min(target, _progress + step) : std::max(target, _progress - step);
    ApplyLook();
}

void Toggle::ApplyLook() {
    // Ease in and out so the knob settles softly.
    const float t = _progress * _progress * (3 - 2 * _progress);
    auto blend = [t](Color off, Color on) { return t <= 0 ? off : t >= 1 ? on : Color::Lerp(off, on, t); };
    if (auto* k = knob.Get()) k->SetAnchoredPosition(knobOff + (knobOn - knobOff) * t);
    if (auto* g = track.Get()) g->SetColor(blend(trackOff, trackOn));
    if (auto* g = knobGraphic.Get()) g->SetColor(blend(knobOffColor, knobOnColor));
    if (auto* l = label.Get()) {
        // The label cannot blend its text, so it switches halfway.
        l->SetText(_progress >= 0.5f ? labelOn : labelOff);
        l->SetColor(_progress >= 0.5f ? labelOnColor : labelOffColor);
    }
}

} // namespace engine
