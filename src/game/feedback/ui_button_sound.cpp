/*
 * Hooks the click sound to the button on its own object at creation, if there is one.
 */
#include "game/feedback/ui_button_sound.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

void UIButtonSound::OnCreate() {
    if (const auto button = Owner().Get<engine::Button>()) button->onClickFeedback.Add({this, &UIButtonSound::Clicked});
}
