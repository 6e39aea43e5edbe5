/*
 * Finds the two listed shapes around the screen's ratio and blends their poses into the local
 * transform.
 */
#include "game/player/adaptive_viewpoint.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"
#include "game/framework/utils/extension_methods.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

void AdaptiveViewpoint::OnFirstFrame() {
    if (_shapes.empty()) return;
    const engine::Input* input = engine::Application::Get().Module<engine::Input>();
    const engine::Vec2 screen = input ? input->ScreenSize() : engine::Vec2(1080, 2340);
    const float ratio = screen.y / screen.x;
    std::size_t upper = 0;
    // Stops at the first shape at least as tall as the screen, or at the last one. With shapes 1.5
    // and 2.0, a ratio of 1.75 gives upper 1 and k 0.5.
    while (upper + 1 < _shapes.size() && _shapes[upper].aspectRatio < ratio)
        ++upper;
    const Shape& high = _shapes[upper];
    const Shape& low = _shapes[upper == 0 ? 0 : upper - 1];
    // Below the first shape low and high are the same entry, so this test also prevents a division
    // by zero.
    const float k = high.aspectRatio > low.aspectRatio
                        ? ExtensionMethods::Clamp01((ratio - low.aspectRatio) / (high.aspectRatio - low.aspectRatio))
                        : 1.0f;
    GetTransform().SetLocalPosition(glm::mix(low.position, high.position, k));
    GetTransform().SetLocalRotation(
        glm::slerp(engine::FromEuler(low.eulerAngles), engine::FromEuler(high.eulerAngles), k));
}
