/*
 * Hooks the sound to the trigger's pointer-up event; an object without a trigger stays silent.
 */
#include "game/feedback/ui_trigger_sound.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/event_trigger.h"

void UITriggerSound::OnCreate() {
    if (const auto trigger = Owner().Get<engine::EventTrigger>()) {
        trigger->onPointerUp.Add({this, &UITriggerSound::Released});
    }
}
