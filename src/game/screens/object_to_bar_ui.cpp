#include "game/screens/object_to_bar_ui.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

void ObjectToBarUI::Init(Vec2 start, engine::Color color, engine::Vec3 end, bool offsetByTarget, float timeOffset,
                         std::function<void()> onArrived) {
    // The coin keeps its own colours; the colour given only says how visible it is.
    if (const auto group = Get<engine::CanvasGroup>()) group->alpha = color.a;
    GetTransform().SetPosition({start.x, start.y, 0});
    StopAllRoutines();
    StartRoutine(Fly(start, {end.x, end.y}, offsetByTarget, timeOffset, std::move(onArrived)));
}

engine::Routine ObjectToBarUI::Fly(Vec2 start, Vec2 end, bool offsetByTarget, float timeOffset,
                                   std::function<void()> onArrived) {
    const Vec2 path = end - start;
    Vec2 side{-path.y, path.x};
    if (offsetByTarget && side.x * (end.x - start.x) > 0) side = -side;
    const Vec2 control = start + path * 0.5f + side * arc;
    float t = std::max(0.0f, timeOffset);
    for (;;) {
        const float u = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
        const float e = u * u * (3 - 2 * u);
        const Vec2 a = start + (control - start) * e;
        const Vec2 b = control + (end - control) * e;
        const Vec2 p = a + (b - a) * e;
        GetTransform().SetPosition({p.x, p.y, 0});
        const float pop = 1 + 0.25f * std::sin(u * 3.14159265f);
        GetTransform().SetLocalScale(engine::Vec3(pop));
        if (u >= 1) break;
        co_await engine::NextFrame();
        t += GetTime().deltaTime;
    }
    if (onArrived) onArrived();
}
