/*
 * Projects the target to a screen point each late frame, clamps that point to the screen's
 * margins, and places and turns the arrow image there. The animator shows the arrow only while the
 * target is out of view. SetObject chooses the target, but nothing moves until GameInitEvent has
 * allowed tracking. Other code reaches the marker through IGoalMarker::Instance, which it sets on
 * creation.
 */
#include "game/widgets/goal_marker.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/utils/frustum_utility.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

namespace {
constexpr const char* SHOW = "Show";

/// Below the minimum gives the minimum, above the maximum the maximum, in that order.
float ClampEdge(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}
} // namespace

void GoalMarker::OnCreate() {
    GameEventsListener::OnCreate();
    _animator = Get<engine::Animator>();
    IGoalMarker::Instance = this;
}

void GoalMarker::OnDestroy() {
    // Another marker may have registered since, and its registration must survive this one's
    // destruction.
    if (IGoalMarker::Instance == this) IGoalMarker::Instance = nullptr;
    GameEventsListener::OnDestroy();
}

engine::Transform* GoalMarker::Target() const { return _target ? &_target->GetTransform() : nullptr; }

void GoalMarker::SetObject(engine::Transform* target) {
    _target = target ? &target->Owner() : nullptr;
    // Hidden here because OnLateFrame returns early without a target and would leave the arrow
    // showing.
    if (!_target && _animator) _animator->SetBool(SHOW, false);
}

void GoalMarker::OnLateFrame() {
    if (!_canTrack || !_target) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Vec3 screenPoint(0);
    const bool inView = FrustumUtility::IsInFrustum(_target->GetTransform(), *camera, screenPoint);
    if (_animator) _animator->SetBool(SHOW, !inView);
    if (!_markerImage) return;
    const engine::Vec2 screen = camera->TargetSize();
    // The margin scales with the width: at 1000 pixels and EDGE_X of 0.1, x stays between 100 and
    // 900.
    const float x = ClampEdge(screenPoint.x, EDGE_X * screen.x, screen.x - EDGE_X * screen.x);
    const float y = ClampEdge(screenPoint.y, EDGE_Y, screen.y - EDGE_Y);
    engine::Transform& image = _markerImage->GetTransform();
    image.SetPosition({x, y, 0});
    const engine::Vec3 at = image.Position();
    const engine::Vec3 up(at.x - 0.5f * screen.x, at.y - 0.5f * screen.y, at.z);
    // The arrow's tip is its up direction: turn it from the centre of the screen outward.
    if (glm::length(up) < 1e-6f) {
        // At the exact centre there is no direction, and normalizing a zero vector would give NaN,
        // so the arrow stays unrotated.
        image.SetRotation(engine::Quat(1, 0, 0, 0));
    } else {
        image.SetRotation(glm::rotation(engine::Up, glm::normalize(up)));
    }
}
