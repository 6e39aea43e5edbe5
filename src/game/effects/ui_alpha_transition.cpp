/*
 * Each time the component is enabled, the panel turns transparent at once and a routine waits out
 * the delay, then raises the alpha frame by frame to exactly 1.
 */
#include "game/effects/ui_alpha_transition.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>

void UIAlphaTransition::OnCreate() { _canvasGroup = Get<engine::CanvasGroup>(); }

void UIAlphaTransition::OnEnable() {
    if (_canvasGroup) _canvasGroup->alpha = 0;
    StartRoutine(Show());
}

engine::Routine UIAlphaTransition::Show() {
    engine::Ref<engine::Button> button = Get<engine::Button>();
    if (button) button->SetInteractable(false);
    auto delay = engine::Seconds(_showDelay);
    co_await delay;
    float progress = 0;
    // The button works from the start of the fade, not from its end.
    if (button) button->SetInteractable(true);
    do {
        progress += GetTime().deltaTime / _transitionTime;
        if (_canvasGroup) _canvasGroup->alpha = std::min(progress, 1.0f);
        auto frame = engine::NextFrame();
        co_await frame;
    } while (progress < 1);
}
