/*
 * Copies local poses from targets onto objects, paired by index, after recording the objects' own
 * poses.
 */
#include "game/framework/utils/positions_setter_helper.h"

#include "engine/scene/scene_object.h"

void PositionsSetterHelper::OnFirstFrame() { engine::Destroy(*this); }

void PositionsSetterHelper::CachePoses() {
    for (const engine::Transform* t : objectsToPositionate)
        cachedPosition.push_back({t->LocalPosition(), t->LocalRotation()});
    isCached = true;
}

void PositionsSetterHelper::Apply() {
    // The snapshot must precede the loop, which overwrites the poses. A second Apply in a row
    // skips it, so the posed state is not recorded as the original.
    if (!isCached) CachePoses();
    for (std::size_t i = 0; i < targetPostions.size() && i < objectsToPositionate.size(); ++i) {
        objectsToPositionate[i]->SetLocal(targetPostions[i]->LocalPosition(), targetPostions[i]->LocalRotation());
    }
}

void PositionsSetterHelper::UnApply() {
    if (!isCached) return;
    for (std::size_t i = 0; i < objectsToPositionate.size() && i < cachedPosition.size(); ++i) {
        objectsToPositionate[i]->SetLocal(cachedPosition[i].Position, cachedPosition[i].Rotation);
    }
    isCached = false;
}
