/*
 * Logs the walker's name and target position, with two decimals, whenever OnGotPosition is raised;
 * OnCreate hooks the handler up.
 */
#include "game/customers/bot.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "game/framework/utils/debug.h"

void Bot::OnCreate() { OnGotPosition.Add({this, &Bot::OnArrived}); }

void Bot::OnArrived() {
    const engine::Vec3 at = TargetPosition();
    Debug::Log(engine::Format("{0} got Position {1}", Owner().Name(),
                              engine::Format("({0:F2}, {1:F2}, {2:F2})", at.x, at.y, at.z)));
}
