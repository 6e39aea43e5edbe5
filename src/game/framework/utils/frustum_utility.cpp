/*
 * Follows a ray from just in front of the camera to the target and cuts it at the nearest of four
 * frustum planes. The target counts as inside when the ray reaches it before that cut. The
 * position returned is the screen point of wherever the ray ended.
 */
#include "game/framework/utils/frustum_utility.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

bool FrustumUtility::IsInFrustum(const engine::Transform& target, const engine::Camera& camera,
                                 engine::Vec3& position) {
    return IsInFrustum(target.Position(), camera, position);
}

bool FrustumUtility::IsInFrustum(engine::Vec3 target, const engine::Camera& camera, engine::Vec3& position) {
    const engine::Transform& eye = camera.GetTransform();
    const engine::Vec3 origin = eye.Position() + eye.Forward() * 0.1f;
    const engine::Vec3 toTarget = target - origin;
    const float m = glm::length(toTarget);
    // A target at the ray's origin gets a zero direction, which avoids dividing by zero.
    const engine::Vec3 direction = m > 1e-5f ? toTarget / m : engine::Vec3(0);
    const auto planes = camera.FrustumPlanes();
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 4; ++i) {
        const engine::Plane& plane = planes[static_cast<std::size_t>(i)];
        const float d = glm::dot(plane.normal, direction);
        // A ray parallel to the plane never crosses it.
        if (std::abs(d) < std::max(1e-6f * std::abs(d), 8 * std::numeric_limits<float>::min())) continue;
        const float t = (-glm::dot(plane.normal, origin) - plane.distance) / d;
        if (t > 0 && t < best) best = t;
    }
    // With a target 10 away and a crossing at 4, this is 4 and the target is outside. With no
    // crossing, infinity is cut to m and it is inside.
    const float clamped = std::clamp(best, 0.0f, m);
    position = camera.WorldToScreenPoint(origin + direction * clamped);
    return m <= clamped;
}
