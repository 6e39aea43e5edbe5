/*
 * Waits for the next frame in a routine, then destroys its owner.
 */
#include "game/framework/utils/disable_on_backed.h"

#include "engine/scene/scene_object.h"

engine::Routine DisableOnBacked::RemoveSoon() {
    co_await engine::NextFrame();
    engine::Destroy(Owner());
}
