/*
 * Flies a UI object from one point to another with a sideways offset and a changing scale, then
 * runs a callback. Init places the object and starts Fly, which works out the offset's size and
 * the duration once and then moves the object a step per frame.
 */
#include "game/screens/object_to_bar_ui.h"

#include "engine/core/time.h"
#include "engine/graphics/graphics_module.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/screens/ui_controller.h"

#include <algorithm>
#include <cmath>

namespace {
/// 1 for zero and above, -1 below.
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
} // namespace

void ObjectToBarUI::Init(engine::Vec2 position, engine::Color color, engine::Vec3 endPosition,
                         std::function<void()> OnCheck, bool offsetByEndTarget, float timeOffset) {
    // Set before the routine starts, because Fly reads its start point from the transform.
    GetTransform().SetPosition({position.x, position.y, 0});
    if (_graphic) _graphic->SetColor(color);
    StartRoutine(Fly(endPosition, std::move(OnCheck), offsetByEndTarget, timeOffset));
}

float ObjectToBarUI::Duration(float distance, float screenHeight, float timeOffset) const {
    const int halfHeight = static_cast<int>(screenHeight) / 2;
    const float scaled = halfHeight > 0 ? (_time + timeOffset) * distance / static_cast<float>(halfHeight) : _time;
    return std::max(scaled, _time);
}

engine::Routine ObjectToBarUI::Fly(engine::Vec3 end, std::function<void()> onCheck, bool offsetByEndTarget,
                                   float timeOffset) {
    const engine::Vec3 start = GetTransform().Position();
    const engine::Vec2 screen = engine::GraphicsModule::CurrentScreenSize();
    float side = 0;
    if (offsetByEndTarget) {
        side = Sign(end.x - start.x);
    } else {
        const engine::Canvas* canvas = UIController::Instance ? UIController::Instance->Canvas() : nullptr;
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        // Positive curve values push towards the middle of the screen: on a width of 1080, a start
        // at x 200 gives +1 times the canvas scale.
        side = scale * Sign(std::floor(screen.x / 2) - start.x);
    }
    const float amplitude = _maxOffset * screen.x * side;
    const float distance = glm::length(engine::Vec2(end.x - start.x, end.y - start.y));
    const float duration = Duration(distance, screen.y, timeOffset);
    float progress = 0;
    do {
        progress += GetTime().deltaTime / duration;
        // The last step can carry progress past 1; the clamp keeps the base path between start and
        // end.
        const float m = std::clamp(_moveCurve.Evaluate(progress), 0.0f, 1.0f);
        const float o = _offsetCurve.Evaluate(progress);
        GetTransform().SetPosition({start.x + (end.x - start.x) * m + o * amplitude, start.y + (end.y - start.y) * m,
                                    start.z + (end.z - start.z) * m});
        GetTransform().SetLocalScale(engine::Vec3(1 + _scaleCurve.Evaluate(progress) * (_maxScale - 1)));
        co_await engine::NextFrame();
    } while (progress < 1);
    // Reached one frame after the final position was set.
    if (onCheck) onCheck();
}
