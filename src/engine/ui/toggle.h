#pragma once

#include "engine/core/callback.h"
#include "engine/ui/selectable.h"

#include <string>

namespace engine {

class Graphic;
class RectTransform;
class Text;

/// An on/off switch: a click flips it. Its look slides a knob between two places and blends the
/// track's and knob's colours (and a label's text) between the off and on states.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    CallbackList<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    /// Changes the state; listeners hear it only when it really changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// Jumps to the current state's look at once.
    void Snap();

    Ref<RectTransform> knob;
    Vec2 knobOff{0}, knobOn{0}; ///< Anchored positions of the knob.
    Ref<Graphic> track;
    Color trackOff = Color::Hex("#D9CDBE"), trackOn = Color::Hex("#4BB83C");
    Ref<Graphic> knobGraphic;
    Color knobOffColor = Color::White, knobOnColor = Color::White;
    Ref<Text> label;
    std::string labelOff = "Off", labelOn = "On";
    Color labelOffColor = Color::Hex("#7A6875"), labelOnColor = Color::White;
    /// Seconds for the transition between looks.
    float transitionTime = 0.15f;

    void OnPointerClick(PointerEventData& event) override;

    /// Transition progress: 0 off, 1 on.
    [[nodiscard]] float Progress() const { return _progress; }

protected:
    void OnEnable() override;
    void OnFirstFrame() override { Snap(); }
    void OnFrame() override;

private:
    void ApplyLook();
    bool _isOn = false;
    float _progress = 0;
};

} // namespace engine
