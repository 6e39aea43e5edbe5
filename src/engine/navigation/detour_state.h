#pragma once

// Private to the navigation module: the Detour objects behind surfaces and the crowd.

#include "engine/navigation/nav_mesh_types.h"

#include <memory>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace engine::navigation_detail {

struct NavMeshFree {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
struct CrowdFree {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

/// Polygons that walkers may use carry this flag.
constexpr unsigned short kWalkFlag = 1;

struct MeshData {
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    NavMeshBuildSettings settings;
    int polygons = 0;
};

/// Builds a single-tile mesh from world triangles; null when nothing walkable remains.
/// With `seeds`, only the walkable ground joined to one of them is kept.
std::unique_ptr<MeshData> BuildMesh(const std::vector<float>& vertices, const std::vector<int>& triangles,
                                    const NavMeshBuildSettings& settings, const std::vector<Vec3>& seeds);

} // namespace engine::navigation_detail
