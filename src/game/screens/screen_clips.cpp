/*
 * Builds short animation clips in code; each maker returns a new clip. Scale curves go to x and y
 * alike while z stays at 1. Makers that also animate the alpha first call RegisterProperties,
 * which gives the animation system a setter and a getter for it, while the pure scale clips go
 * without.
 */
#include "game/screens/screen_clips.h"

#include "engine/animation/animated_properties.h"
#include "engine/ui/canvas_group.h"

#include <memory>

using engine::AnimationClip;
using engine::ClipProperty;
using engine::Curve;

namespace ScreenClips {

void RegisterProperties() {
    // The clips refer to the property by this exact string, so a rename has to reach each
    // SetFloatCurve call too.
    engine::AnimatedProperties::RegisterFor<engine::CanvasGroup>(
        "CanvasGroup.alpha", [](engine::CanvasGroup& g, float v) { g.alpha = v; },
        [](const engine::CanvasGroup& g) { return g.alpha; });
}

namespace {
// Three keys with flat tangents: the peak sits at 65% of the time. PanelOpen's 0.25 s puts its
// 1.03 at 0.1625 s.
Curve Pop(float from, float over, float to, float seconds) {
    return Curve({{0, from, 0, 0}, {seconds * 0.65f, over, 0, 0}, {seconds, to, 0, 0}});
}

engine::ClipPtr Scale(const char* name, Curve curve) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetVectorCurves("", ClipProperty::ScaleX, curve, curve, Curve::Constant(1));
    return clip;
}
} // namespace

engine::ClipPtr PanelOpen() {
    RegisterProperties();
    auto clip = std::make_shared<AnimationClip>("PanelOpen");
    const Curve scale = Pop(0.85f, 1.03f, 1, 0.25f);
    clip->SetVectorCurves("", ClipProperty::ScaleX, scale, scale, Curve::Constant(1));
    clip->SetFloatCurve("", "CanvasGroup.alpha", Curve::Linear(0, 0, 0.15f, 1));
    return clip;
}

engine::ClipPtr FloatingLabel() {
    RegisterProperties();
    auto clip = std::make_shared<AnimationClip>("FloatingLabel");
    clip->SetCurve("", ClipProperty::PositionY, Curve::EaseInOut(0, 0, 1.1f, 140));
    // Opaque by 0.12 s, held until 0.7 s and gone at 1.1 s, the moment the rise ends.
    clip->SetFloatCurve("", "CanvasGroup.alpha",
                        Curve({{0, 0, 0, 0}, {0.12f, 1, 0, 0}, {0.7f, 1, 0, 0}, {1.1f, 0, 0, 0}}));
    return clip;
}

engine::ClipPtr NotifyNewShow() { return Scale("NotifyNewShow", Pop(0, 1.15f, 1, 0.3f)); }

engine::ClipPtr NotifyNewHide() { return Scale("NotifyNewHide", Curve::EaseInOut(0, 1, 0.2f, 0)); }

engine::ClipPtr NotificationClose() {
    RegisterProperties();
    auto clip = std::make_shared<AnimationClip>("NotificationClose");
    const Curve scale = Curve::EaseInOut(0, 1, 0.25f, 0.6f);
    clip->SetVectorCurves("", ClipProperty::ScaleX, scale, scale, Curve::Constant(1));
    clip->SetFloatCurve("", "CanvasGroup.alpha", Curve::Linear(0, 1, 0.25f, 0));
    return clip;
}

engine::ClipPtr HintOpen() {
    RegisterProperties();
    auto clip = std::make_shared<AnimationClip>("HintOpen");
    // Both keys are 1, so the alpha is held for 0.1 s and not faded.
    clip->SetFloatCurve("", "CanvasGroup.alpha", Curve::Linear(0, 1, 0.1f, 1));
    // Writing full scale brings back a hint that HintClosed left at 0.9.
    const Curve scale = Curve::Constant(1);
    clip->SetVectorCurves("", ClipProperty::ScaleX, scale, scale, scale);
    return clip;
}

engine::ClipPtr HintClosed() {
    RegisterProperties();
    auto clip = std::make_shared<AnimationClip>("HintClosed");
    clip->SetFloatCurve("", "CanvasGroup.alpha", Curve::Linear(0, 0, 0.1f, 0));
    // Closed is a held pose as well: alpha 0 at 90% size.
    const Curve scale = Curve::Constant(0.9f);
    clip->SetVectorCurves("", ClipProperty::ScaleX, scale, scale, Curve::Constant(1));
    return clip;
}

} // namespace ScreenClips
