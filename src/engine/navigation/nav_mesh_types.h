#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// How a navigation mesh is built for one kind of walker. Lengths in metres, angles in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.3f;   ///< Walkers keep this far from walls; > 0.
    float agentHeight = 1.8f;   ///< Headroom a walker needs; > 0.
    float agentMaxClimb = 0.3f; ///< Highest ledge walked up or down.
    float agentMaxSlope = 45;   ///< Steepest walkable ground, 0..90.
    float cellSize = 0.1f;      ///< Horizontal voxel edge; about a third of the radius.
    float cellHeight = 0.05f;   ///< Vertical voxel edge.
    /// Walkable pieces smaller than this (square metres) that do not join the rest are dropped:
    /// the tops of tall boxes would otherwise be islands that walkers are snapped onto.
    float minIslandArea = 4;
};

enum class NavMeshPathStatus : std::uint8_t {
    Complete, ///< Reaches the target.
    Partial,  ///< Ends as near the target as the mesh allows.
    Invalid,  ///< No path: start or target is off the mesh.
};

/// The corners of a path over the navigation mesh, start and end included.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    std::vector<Vec3> corners;
    void Clear() {
        status = NavMeshPathStatus::Invalid;
        corners.clear();
    }
};

/// A point found on the navigation mesh.
struct NavMeshHit {
    Vec3 position{0};
    Vec3 normal{0};     ///< For ray casts: the wall that was hit, pointing back.
    float distance = 0; ///< Metres from the query point.
    bool hit = false;   ///< For ray casts: whether a wall stopped the ray.
};

} // namespace engine
