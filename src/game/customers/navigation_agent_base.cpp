/*
 * Moves a walker by short steps and plans its path afresh after each one. GoTo sets the target and
 * the first path; then Tick, run from either the frame or the fixed frame, checks for arrival,
 * replans to a locked target and calls Move. Move turns, adjusts the speed and steps, and its new
 * path gives the next Tick its remaining distance. A failed plan leaves the old corners in
 * _points, so a filled _points does not mean that the last plan succeeded.
 */
#include "game/customers/navigation_agent_base.h"

#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace {
constexpr float NEAR_ZERO = 0.00001f; ///< Metres: closer than this there is no direction.

engine::Vec3 DirectionTo(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float length = glm::length(d);
    return length < NEAR_ZERO ? engine::Vec3(0) : d / length;
}
} // namespace

float NavigationAgentBase::Offset() const {
    return _carveSettings.Radius + PATH_OFFSET + engine::Navigation::Get().DefaultSettings().agentRadius;
}

bool NavigationAgentBase::GoTo(engine::SceneObject& target, bool lockToTarget, bool allwaysFollow) {
    _allwaysFollow = lockToTarget && allwaysFollow;
    _lockedTarget = lockToTarget ? engine::Ref<engine::SceneObject>(&target) : nullptr;
    _targetPosition = target.GetTransform().Position();
    IsMoving = CalculatePath();
    return IsMoving;
}

bool NavigationAgentBase::GoTo(engine::Vec3 point) {
    _targetPosition = point;
    IsMoving = CalculatePath();
    return IsMoving;
}

// The start is sampled one Offset away from the walker, towards the target, to get clear of the
// area it carves around itself. If that gives no path, the second try starts to its right and the
// third behind it. With a radius of 0.2 and an agent radius of 0.5 the offset is 0.71 m and the
// search reach 1.065 m.
bool NavigationAgentBase::CalculatePath() {
    const engine::Navigation& navigation = engine::Navigation::Get();
    const engine::Vec3 here = GetTransform().Position();
    const float offset = Offset();
    const float reach = offset * SAMPLE_POSITION_SAVE_MULTIPLIER;
    engine::Vec3 d = DirectionTo(here, _targetPosition);
    for (int attempt = 0; attempt < 3; ++attempt) {
        engine::Vec3 goal = _points.empty() ? _targetPosition : _points.back();
        if (const auto hit = navigation.SamplePosition(_targetPosition, reach)) goal = hit->position;
        if (const auto start = navigation.SamplePosition(here + d * offset, reach)) {
            engine::NavMeshPath path;
            if (navigation.CalculatePath(start->position, goal, path) &&
                path.status != engine::NavMeshPathStatus::Invalid && !path.corners.empty()) {
                _points = std::move(path.corners);
                return true;
            }
        }
        // A quarter turn to the right, and try again from beside the walker.
        if (glm::length(d) > 0) d = engine::LookRotation(d, engine::Up) * engine::Right;
    }
    return false;
}

void NavigationAgentBase::OnFrame() {
    if (!_moveSettings.UpdateInFixedUpdate) Tick(GetTime().deltaTime);
}

void NavigationAgentBase::OnFixedFrame() {
    if (_moveSettings.UpdateInFixedUpdate) Tick(GetTime().fixedDeltaTime);
}

void NavigationAgentBase::Tick(float dt) {
    // Fewer than two corners count as no distance left, so such a path ends in arrival.
    const float remaining = _points.size() < 2 ? 0.0f : glm::distance(_points.front(), _points.back());
    if (IsMoving) {
        if (remaining < _moveSettings._stopDistance) {
            _currentSpeed = 0;
            IsMoving = false;
            OnGotPosition.Invoke();
            return;
        }
        // Following a target plans afresh to where it is now; a target that can no longer be
        // reached stops the walker, which runs down its speed.
        if (_lockedTarget) GoTo(*_lockedTarget, true, _allwaysFollow);
        Move(dt);
        return;
    }
    if (_allwaysFollow && _lockedTarget) {
        const engine::Vec3 gap = _lockedTarget->GetTransform().Position() - GetTransform().Position();
        // Height is ignored. Offset is added because the path starts about that far ahead of the
        // walker, which stops that much further from the target; without it the walker could set
        // out again right after arriving.
        if (glm::length(engine::Vec3(gap.x, 0, gap.z)) > _moveSettings._stopDistance + Offset()) {
            GoTo(*_lockedTarget, true, true);
        }
    }
}

void NavigationAgentBase::Move(float dt) {
    if (_points.size() < 2) return;
    engine::Transform& t = GetTransform();
    // Corner 0 is the sampled start beside the walker, so corner 1 is the first to steer for.
    const engine::Vec3 dir = DirectionTo(t.Position(), _points[1]);
    engine::Vec3 forward = t.Forward();
    // At 5 per second and a step of 0.02 s a tenth of the gap is closed; the clamp keeps a long
    // frame from overshooting.
    forward += (engine::Vec3(dir.x, 0, dir.z) - forward) * std::clamp(_moveSettings._rotateSpeed * dt, 0.0f, 1.0f);
    if (glm::length(forward) > NEAR_ZERO) t.SetRotation(engine::LookRotation(glm::normalize(forward), engine::Up));
    // The walker faces along the turned direction at unit length, whatever the blend's length.
    forward = t.Forward();
    // On flat ground this is the cosine of the angle to the path, so the default limit of 0.5 lets
    // the walker move within 60 degrees; beyond that it turns on the spot.
    const float a = dir.x * forward.x + dir.y * dir.y + dir.z * forward.z;
    const float target = a > _moveSettings._minMoveDot && IsMoving ? _moveSettings._speed : 0.0f;
    _currentSpeed += (target - _currentSpeed) * std::clamp(_moveSettings._acceleration * dt, 0.0f, 1.0f);
    if (a > _moveSettings._minMoveDot) {
        t.SetPosition(t.Position() + engine::Vec3(forward.x, dir.y, forward.z) * _currentSpeed * dt);
        CalculatePath();
    }
}
