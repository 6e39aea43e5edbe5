#pragma once

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_types.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {

class Navigation;

/// How hard an agent steers around other agents. With `None` it neither avoids nor keeps apart
/// from others and is never pushed by them, so that a queue of such agents settles.
enum class ObstacleAvoidance : std::uint8_t { None, Low, Medium, Good, High };

/// A walker moved over the navigation mesh by the crowd, after each frame's OnFrame. Moving its
/// transform from outside places it there (snapped to the mesh). It stops within the stopping
/// distance of its destination and does not walk again until given another, even if nudged.
class NavMeshAgent final : public Component {
public:
    float speed = 1.4f;            ///< Top speed, m/s.
    float angularSpeed = 360;      ///< Turning, degrees per second.
    float acceleration = 8;        ///< m/s².
    float stoppingDistance = 0.1f; ///< Metres from the destination at which it stops.
    float radius = 0.3f;
    float height = 1.8f;
    ObstacleAvoidance avoidance = ObstacleAvoidance::Good;
    bool updatePosition = true; ///< Whether the agent writes its transform's position.
    bool updateRotation = true; ///< Whether it turns its transform to face where it walks.

    /// Heads for `target` (snapped to the mesh); false when it or the agent is off the mesh.
    bool SetDestination(Vec3 target);
    [[nodiscard]] Vec3 Destination() const { return _destination; }
    /// Forgets the destination; the agent slows to a halt.
    void ResetPath();
    [[nodiscard]] bool IsStopped() const { return _stopped; }
    /// A stopped agent slows to a halt but keeps its destination for when it resumes.
    void SetStopped(bool stopped);
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }
    /// Puts the agent at `position` at once (snapped to the mesh) and forgets its path.
    bool Warp(Vec3 position);

    [[nodiscard]] Vec3 Velocity() const;
    [[nodiscard]] Vec3 DesiredVelocity() const;
    /// Metres left along the path; infinity while unknown.
    [[nodiscard]] float RemainingDistance() const;
    [[nodiscard]] bool PathPending() const;
    [[nodiscard]] bool HasPath() const;
    [[nodiscard]] NavMeshPathStatus PathStatus() const;
    [[nodiscard]] bool IsOnNavMesh() const;
    /// The agent's simulated position on the mesh.
    [[nodiscard]] Vec3 NextPosition() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    Vec3 _destination{0};
    Vec3 _target{0}; ///< The destination snapped to the mesh.
    Vec3 _written{0};
    std::uint64_t _writtenVersion = 0;
    int _index = -1; ///< Slot in the crowd, -1 when not placed.
    bool _registered = false;
    bool _hasDestination = false;
    bool _stopped = false;
    bool _arrived = false;
};

} // namespace engine
