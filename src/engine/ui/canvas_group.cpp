/*
 * Walks from an object up through its parents, nearest group first; a locked group ends the walk
 * before its own `ignoreParentGroups` counts.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto group = o->Get<CanvasGroup>(); group && group->Enabled()) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

} // namespace engine
