/*
 * Turns world triangles into a single-tile Detour mesh through Recast. The triangles become
 * columns of voxel spans, which are filtered, shrunk by the agent's radius and, when seeds are
 * given, cut down to the ground reachable from them. What remains is split into regions, outlined,
 * made into polygons and packed for Detour. Each step works on the result of the one before, and a
 * failed step returns null while the owning pointers free what was built.
 */
#include "engine/core/log.h"
#include "engine/navigation/detour_state.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace engine::navigation_detail {

namespace {

// Recast's objects come from its own allocator, so these deleters hand them back through the
// matching rcFree call instead of delete.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

/// Drops every walkable span that cannot be walked to from a seed point.
void KeepReachable(rcCompactHeightfield& chf, const std::vector<Vec3>& seeds) {
    struct Span {
        int x, z, index;
    };
    std::vector<char> reached(static_cast<std::size_t>(chf.spanCount), 0);
    std::vector<Span> open;
    for (const Vec3& seed : seeds) {
        // With bmin at -5 and cells of 0.25, a seed at -4.4 lands in cell 2. Rounding down, not
        // towards zero, makes a seed just outside the low edge -1, which the range check rejects.
        const int x = static_cast<int>(std::floor((seed.x - chf.bmin[0]) / chf.cs));
        const int z = static_cast<int>(std::floor((seed.z - chf.bmin[2]) / chf.cs));
        // A seed off the grid is skipped. If no seed hits walkable ground, every span is cleared
        // and BuildMesh returns null.
        if (x < 0 || z < 0 || x >= chf.width || z >= chf.height) continue;
        const rcCompactCell& cell = chf.cells[x + z * chf.width];
        int best = -1;
        float bestGap = 0;
        for (int i = static_cast<int>(cell.index), end = static_cast<int>(cell.index + cell.count); i < end; ++i) {
            if (chf.areas[i] == RC_NULL_AREA) continue;
            // A column can hold several floors, and the walkable one nearest the seed in height
            // wins: for floors at 0 and 3, a seed at 3.1 picks the upper one.
            const float gap = std::abs(chf.bmin[1] + static_cast<float>(chf.spans[i].y) * chf.ch - seed.y);
            if (best < 0 || gap < bestGap) best = i, bestGap = gap;
        }
        if (best >= 0 && !reached[best]) {
            reached[best] = 1;
            open.push_back({x, z, best});
        }
    }
    while (!open.empty()) {
        const Span s = open.back();
        open.pop_back();
        const rcCompactSpan& span = chf.spans[s.index];
        for (int dir = 0; dir < 4; ++dir) {
            // Links between spans were made with the agent's height and climb in mind, so
            // following them crosses only steps it can take.
            if (rcGetCon(span, dir) == RC_NOT_CONNECTED) continue;
            const int nx = s.x + rcGetDirOffsetX(dir);
            const int nz = s.z + rcGetDirOffsetY(dir);
            // The link holds a position within the neighbour's column, so that column's first
            // index is added to get the span's own.
            const int ni = static_cast<int>(chf.cells[nx + nz * chf.width].index) + rcGetCon(span, dir);
            if (chf.areas[ni] == RC_NULL_AREA || reached[ni]) continue;
            // Marked when pushed, not when popped, so that a span enters the stack only once.
            reached[ni] = 1;
            open.push_back({nx, nz, ni});
        }
    }
    for (int i = 0; i < chf.spanCount; ++i) {
        if (!reached[i]) chf.areas[i] = RC_NULL_AREA;
    }
}

/// Recast reports through a context; a failed step is logged by the caller instead.
class QuietContext final : public rcContext {
public:
    QuietContext()
        : rcContext(false) {}
};

} // namespace

std::unique_ptr<MeshData> BuildMesh(const std::vector<float>& vertices, const std::vector<int>& triangles,
                                    const NavMeshBuildSettings& s, const std::vector<Vec3>& seeds) {
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    if (triangleCount == 0) return nullptr;

    rcConfig cfg{};
    // The lower bound keeps the divisions by cell size and height below finite.
    cfg.cs = std::max(0.01f, s.cellSize);
    cfg.ch = std::max(0.01f, s.cellHeight);
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.9f);
    // Height and radius round up and climb rounds down, so the voxel agent is never more able than
    // the real one. A radius of 0.3 in cells of 0.25 becomes 2 cells; a climb of 0.5 in steps of
    // 0.2 becomes 2 steps.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells: 1 square metre at a cell size of 0.25 is 16 cells.
    cfg.minRegionArea = static_cast<int>(std::max(0.0f, s.minIslandArea) / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f * 0.04f / (cfg.cs * cfg.cs)) + 1;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = 6 * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    QuietContext ctx;
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return nullptr;
    // Triangles start as unwalkable and the next call marks only those flat enough. It judges by
    // the upward normal, so the winding of the triangles matters.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount, *solid,
                              cfg.walkableClimb)) {
        return nullptr;
    }
    // This filter can make spans walkable again, so it runs before the ledge filter, whose
    // removals it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    // The compact field holds all that later steps need, so the larger one is freed early.
    solid.reset();
    // Taking the radius off the edges here lets paths treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // Runs after the erosion, so a gap too narrow for the agent counts as closed, and before the
    // regions, so that dropped ground forms none.
    if (!seeds.empty()) KeepReachable(*chf, seeds);
    // The region step grows its regions from this distance field and needs it first.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        return nullptr;
    }
    if (pmesh->npolys == 0) return nullptr;
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Detour's query filter passes a polygon only when it shares a flag with the filter, so
        // one with no flags is never walked on.
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }

    dtNavMeshCreateParams params{};
    // These pointers borrow from pmesh and dmesh, which must stay alive until dtCreateNavMeshData
    // has copied them.
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) return nullptr;

    auto data = std::make_unique<MeshData>();
    data->mesh.reset(dtAllocNavMesh());
    if (!data->mesh || dtStatusFailed(data->mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        // The mesh owns navData only once init succeeds with DT_TILE_FREE_DATA; until then it must
        // be freed here.
        dtFree(navData);
        return nullptr;
    }
    data->settings = s;
    data->polygons = pmesh->npolys;
    return data;
}

} // namespace engine::navigation_detail
