/*
 * Builds a full-screen fade as a template whose root holds a CanvasGroup, an Animation and the
 * TransitionUI component. Both clips drive the group's alpha, so the dimmer and the title beneath
 * it fade as one. The alpha property is registered before the template is returned, so the clips
 * can find it by name. The component is handed the image, title and animation once they exist.
 */
#include "content/templates/transition_ui_template.h"

#include "content/templates/ui_kit.h"
#include "engine/animation/animated_properties.h"
#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screens/transition_ui.h"

#include <memory>

namespace content {

using engine::AnimationClip;
using engine::ClipProperty;
using engine::Curve;
using engine::WrapMode;

namespace {

constexpr float FADE_IN_SECONDS = 0.8f;
constexpr float TITLE_SECONDS = 1.4f; ///< How long "DAY n" stays up before the shop shows.
constexpr float FADE_OUT_SECONDS = 0.8f;
/// How far the day's end dims the shop: the summary shows over it, the shop still in sight.
constexpr float DAY_END_DIM = 0.7f;

// Calling this again only replaces the same entry. The string must match the curve name in both
// clips exactly.
void RegisterGroupAlpha() {
    engine::AnimatedProperties::RegisterFor<engine::CanvasGroup>(
        "CanvasGroup.alpha", [](engine::CanvasGroup& g, float v) { g.alpha = v; },
        [](const engine::CanvasGroup& g) { return g.alpha; });
}

engine::ClipPtr DayEndFadeIn() {
    auto clip = std::make_shared<AnimationClip>("DayEndFadeIn", WrapMode::Once);
    // The empty path means the root itself, where the group sits.
    clip->SetFloatCurve("", "CanvasGroup.alpha", Curve::EaseInOut(0, 0, FADE_IN_SECONDS, DAY_END_DIM));
    return clip;
}

engine::ClipPtr DayStartFadeOut() {
    auto clip = std::make_shared<AnimationClip>("DayStartFadeOut", WrapMode::Once);
    // 1.4 s of title plus 0.8 s of fade ends the clip at 2.2 s.
    const float end = TITLE_SECONDS + FADE_OUT_SECONDS;
    clip->SetFloatCurve("", "CanvasGroup.alpha", Curve::EaseInOut(TITLE_SECONDS, 1, end, 0));
    // The title pops in and settles while the screen is still covered.
    const Curve pop({{0, 0.6f, 0, 0}, {0.25f, 1.08f, 0, 0}, {0.4f, 1, 0, 0}});
    // The path must match the name of the label built below.
    clip->SetVectorCurves("Title", ClipProperty::ScaleX, pop, pop, Curve::Constant(1));
    clip->SetLength(end);
    return clip;
}

} // namespace

engine::Template<TransitionUI> TransitionUITemplate() {
    RegisterGroupAlpha();
    return {"TransitionUI", [](engine::SceneObject& root) {
                root.Add<engine::RectTransform>().Stretch();
                auto& group = root.Add<engine::CanvasGroup>();
                // Starts invisible, since no clip plays until one is asked for by name.
                group.alpha = 0;
                group.interactable = false;
                group.blocksRaycasts = false;

                auto& fade = ui::Stretched("Fade", root.GetTransform()).Owner().Add<engine::Image>();
                fade.SetColor(ui::colors::Dimmer);
                fade.raycastTarget = false;
                auto& title = ui::Label("Title", root.GetTransform(), {0, 120}, {1000, 220}, "", 156,
                                        engine::Color::White, ui::colors::Ink, 10);

                auto& anim = root.Add<engine::Animation>();
                // No default clip is set either, so Play without a name would return false here.
                anim.playAutomatically = false;
                anim.AddClip(DayEndFadeIn(), "DayEndFadeIn");
                anim.AddClip(DayStartFadeOut(), "DayStartFadeOut");

                auto& screen = root.Add<TransitionUI>();
                screen.fade = fade;
                screen.title = title;
                screen.anim = anim;
            }};
}

} // namespace content
