/*
 * Collects small scene utilities: clock-based waits, components that act on a sibling when they
 * start or are enabled, a posing helper, and a view test for screen markers. The waits fix a
 * deadline when called and then poll the application's clock. The view test casts a ray from the
 * camera to the target and stops it at the nearest side plane.
 */
#include "game/framework/utils/scene_helpers.h"

#include "engine/animation/animator.h"
#include "engine/animation/director.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

engine::WaitUntil WaitForUpdates(int frames) {
    const engine::Time& time = engine::Application::Get().GetTime();
    const float until = time.time + time.deltaTime * static_cast<float>(frames);
    // The clock is captured by reference so that each poll reads the current time, while the
    // deadline is a copy that outlives this call.
    return engine::Until([&time, until] { return time.time >= until; });
}

engine::WaitUntil WaitForFixedUpdates(int frames) {
    const engine::Time& time = engine::Application::Get().GetTime();
    const float until = time.fixedTime + time.fixedDeltaTime * static_cast<float>(frames);
    return engine::Until([&time, until] { return time.fixedTime >= until; });
}

void TargetFramerate::OnCreate() { engine::Application::Get().GetTime().targetFrameRate = _frameRate; }

void AnimatorRandomOffset::OnCreate() { _animator = Get<engine::Animator>(); }

void AnimatorRandomOffset::OnEnable() {
    // Hashed once and shared by all instances, since the parameter name does not change.
    static const int offset = engine::Animator::StringToHash("Offset");
    if (_animator) _animator->SetFloat(offset, engine::Random::Range(0.0f, 1.0f));
}

void TimelineSpeed::UpdateSpeed() {
    if (const auto director = Get<engine::Director>()) director->SetSpeed(_speed);
}

engine::Routine DisableOnBacked::RemoveSoon() {
    // Waiting a frame lets the object live through its first frame before it is destroyed.
    co_await engine::NextFrame();
    engine::Destroy(Owner());
}

void PositionsSetterHelper::OnFirstFrame() { engine::Destroy(*this); }

void PositionsSetterHelper::CachePoses() {
    for (const engine::Transform* t : objectsToPositionate)
        cachedPosition.push_back({t->LocalPosition(), t->LocalRotation()});
    isCached = true;
}

void PositionsSetterHelper::Apply() {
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

bool FrustumUtility::IsInFrustum(const engine::Transform& target, const engine::Camera& camera,
                                 engine::Vec3& position) {
    const engine::Transform& eye = camera.GetTransform();
    // Starting slightly ahead of the eye avoids the point where the side planes meet, where every
    // crossing distance would be zero.
    const engine::Vec3 origin = eye.Position() + eye.Forward() * 0.1f;
    const engine::Vec3 toTarget = target.Position() - origin;
    const float m = glm::length(toTarget);
    // A target on the origin has no direction; the zero vector makes the loop skip every plane,
    // and the target counts as in view.
    const engine::Vec3 direction = m > 1e-5f ? toTarget / m : engine::Vec3(0);
    const auto planes = camera.FrustumPlanes();
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 4; ++i) {
        const engine::Plane& plane = planes[static_cast<std::size_t>(i)];
        const float d = glm::dot(plane.normal, direction);
        // A ray parallel to the plane never crosses it, and dividing by d would fail.
        if (std::abs(d) < std::max(1e-6f * std::abs(d), 8 * std::numeric_limits<float>::min())) continue;
        const float t = (-glm::dot(plane.normal, origin) - plane.distance) / d;
        // Crossings behind the origin are ignored, and the nearest one ahead is where the ray
        // leaves the view.
        if (t > 0 && t < best) best = t;
    }
    // With the target 10 away and a crossing at 4, the point stops at 4 and the result is false;
    // with the crossing at 12 or none, it stays at 10 and the result is true.
    const float clamped = std::clamp(best, 0.0f, m);
    position = camera.WorldToScreenPoint(origin + direction * clamped);
    return m <= clamped;
}
