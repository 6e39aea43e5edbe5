/*
 * Hands layer and speed to the sibling director, doing nothing without one.
 */
#include "game/framework/utils/timeline_speed.h"

#include "engine/animation/director.h"
#include "engine/scene/scene_object.h"

void TimelineSpeed::UpdateSpeed() {
    if (const auto director = Get<engine::Director>()) director->SetRootSpeed(_layer, _speed);
}
