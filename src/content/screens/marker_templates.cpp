/*
 * Turns a given rectangle into a goal marker: an arrow picture, an animator that fades it in and
 * out, and a `GoalMarker` that holds on to the arrow.
 */
#include "content/screens/screen_kit.h"
#include "content/screens/screen_templates.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/screen_clips.h"
#include "game/widgets/goal_marker.h"

#include <memory>

namespace content {

void GoalMarkerWidget(engine::RectTransform& place) {
    auto& group = place.Owner().Add<engine::CanvasGroup>();
    group.alpha = 0;
    // The game screen passes a place that fills it whole, so touches must get through.
    group.blocksRaycasts = false;
    // "Show" fades the arrow in; without it the arrow fades out.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("Show");
    controller->AddState("Hidden", ScreenClips::HintClosed());
    controller->AddState("Shown", ScreenClips::HintOpen());
    controller->AddTransition("Hidden", "Shown").When("Show").Duration(0.2f);
    controller->AddTransition("Shown", "Hidden").When("Show", engine::ConditionMode::IfNot).Duration(0.2f);
    place.Owner().Add<engine::Animator>(controller);
    auto& marker = place.Owner().Add<GoalMarker>();
    engine::RectTransform& arrow = Place(place, "Arrow", {0, 0}, -60, 60, 120, 120);
    arrow.SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, this puts the arrow's centre on the place's bottom-left
    // corner, replacing the offsets given to `Place`.
    arrow.SetAnchoredPosition({0, 0});
    Icon(arrow, "goal_arrow");
    marker._markerImage = arrow;
}

} // namespace content
