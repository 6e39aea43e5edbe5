/*
 * Answers point, path and ray queries on one active navigation mesh and drives the crowd of agents
 * walking on it. The active mesh is that of the last surface in the list; baking or removing
 * surfaces changes it through Attach, which also puts the registered agents into the crowd again.
 * The mesh belongs to its surface and is only pointed to here. Path and ray queries write their
 * polygons into one shared buffer even though they are const, so they must not run at the same
 * time.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_impl.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

using navigation_detail::Ptr;
using navigation_detail::ToVec;

Navigation::Navigation()
    : _impl(std::make_unique<Impl>()) {}

Navigation::~Navigation() = default;

Navigation& Navigation::Get() {
    auto* nav = Application::Get().Module<Navigation>();
    if (!nav) throw std::logic_error("the application has no navigation");
    return *nav;
}

bool Navigation::HasMesh() const { return _impl->mesh != nullptr; }

std::optional<NavMeshHit> Navigation::SamplePosition(Vec3 point, float maxDistance) const {
    Impl& n = *_impl;
    if (!n.mesh || maxDistance < 0) return std::nullopt;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when no polygon lies in the search box, so both
    // the status and the reference are checked.
    if (dtStatusFailed(n.query->findNearestPoly(Ptr(point), extents, &n.filter, &ref, nearest)) || !ref) {
        return std::nullopt;
    }
    const Vec3 found = ToVec(nearest);
    const float distance = glm::distance(found, point);
    // The search box reaches farther at its corners than the allowed distance: with maxDistance 1,
    // a point offset by 0.9 on two axes is inside the box but about 1.27 away, and is rejected
    // here.
    if (distance > maxDistance) return std::nullopt;
    return NavMeshHit{.position = found, .normal = Up, .distance = distance, .hit = true};
}

bool Navigation::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const {
    Impl& n = *_impl;
    // Clearing first means that each early return leaves an Invalid path without corners, not the
    // result of a previous call.
    path.Clear();
    if (!n.mesh) return false;
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    float startPos[3];
    float endPos[3];
    if (dtStatusFailed(n.query->findNearestPoly(Ptr(from), n.Extents(), &n.filter, &start, startPos)) || !start) {
        return false;
    }
    if (dtStatusFailed(n.query->findNearestPoly(Ptr(to), n.Extents(), &n.filter, &end, endPos)) || !end) return false;
    int count = 0;
    const dtStatus status = n.query->findPath(start, end, startPos, endPos, &n.filter, n.polys.data(), &count,
                                              navigation_detail::kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    float target[3] = {endPos[0], endPos[1], endPos[2]};
    // When the target can't be reached, findPath still succeeds with a route to the polygon
    // nearest to it. A last polygon other than `end` reveals this, and the path then finishes at
    // that polygon's closest point to the target.
    const bool complete = n.polys[count - 1] == end;
    if (!complete) n.query->closestPointOnPoly(n.polys[count - 1], endPos, target, nullptr);
    int corners = 0;
    n.query->findStraightPath(startPos, target, n.polys.data(), count, n.straight.data(), nullptr, nullptr, &corners,
                              navigation_detail::kMaxPathPolys);
    for (int i = 0; i < corners; ++i)
        path.corners.push_back(ToVec(&n.straight[i * 3]));
    path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return corners > 0;
}

std::optional<NavMeshHit> Navigation::Raycast(Vec3 from, Vec3 to) const {
    Impl& n = *_impl;
    if (!n.mesh) return std::nullopt;
    dtPolyRef start = 0;
    float startPos[3];
    if (dtStatusFailed(n.query->findNearestPoly(Ptr(from), n.Extents(), &n.filter, &start, startPos)) || !start) {
        return std::nullopt;
    }
    float t = 0;
    float normal[3] = {0, 0, 0};
    int count = 0;
    if (dtStatusFailed(n.query->raycast(start, startPos, Ptr(to), &n.filter, &t, normal, n.polys.data(), &count,
                                        navigation_detail::kMaxPathPolys))) {
        return std::nullopt;
    }
    const Vec3 a = ToVec(startPos);
    // Detour sets t to the largest float when the ray reaches its end unhindered, so a value up to
    // 1 means a wall. For a 10 m ray, t = 0.25 stops it 2.5 m from the snapped start.
    const bool blocked = t <= 1.0f;
    Vec3 end = blocked ? a + (to - a) * t : to;
    // The ray runs in the plane; give the end point the mesh's height there.
    if (count > 0) {
        float h = end.y;
        if (dtStatusSucceed(n.query->getPolyHeight(n.polys[count - 1], Ptr(end), &h))) end.y = h;
    }
    return NavMeshHit{.position = end, .normal = ToVec(normal), .distance = glm::distance(a, end), .hit = blocked};
}

void Navigation::AfterFrame() {
    Impl& n = *_impl;
    if (!n.mesh) return;
    const float dt = Application::Get().GetTime().deltaTime;
    // Parameters and outside moves of the transforms must reach the crowd before it steps, and the
    // new positions are written back after it. With a zero delta the step is skipped, but agents
    // moved by other code are still placed anew.
    for (std::size_t i = 0; i < n.agents.size(); ++i)
        n.BeforeUpdate(*n.agents[i]);
    if (dt > 0) n.crowd->update(dt, nullptr);
    for (std::size_t i = 0; i < n.agents.size(); ++i)
        n.AfterUpdate(*n.agents[i], dt);
}

void Navigation::SurfaceBaked(NavMeshSurface& surface) {
    Impl& n = *_impl;
    // Erasing first keeps a surface in the list at most once and moves a rebaked one to the back,
    // where the active mesh is taken from.
    std::erase(n.surfaces, &surface);
    n.surfaces.push_back(&surface);
    n.Attach(surface.Data()->mesh.get());
}

void Navigation::SurfaceRemoved(NavMeshSurface& surface) {
    Impl& n = *_impl;
    // Has to be read before the erase changes the back. With A baked before B, removing A leaves
    // B's mesh in use, while removing B returns to A's.
    const bool wasActive = !n.surfaces.empty() && n.surfaces.back() == &surface;
    std::erase(n.surfaces, &surface);
    if (!wasActive) return;
    n.Attach(n.surfaces.empty() ? nullptr : n.surfaces.back()->Data()->mesh.get());
}

void Navigation::Register(NavMeshAgent& agent) {
    Impl& n = *_impl;
    if (agent._registered) return;
    agent._registered = true;
    n.agents.push_back(&agent);
    // Without a mesh the agent gets no crowd index yet; it stays in the list, and the next Attach
    // with a mesh places it.
    n.Place(agent, agent.GetTransform().Position());
}

void Navigation::Unregister(NavMeshAgent& agent) {
    Impl& n = *_impl;
    if (!agent._registered) return;
    if (agent._index >= 0 && n.mesh) n.crowd->removeAgent(agent._index);
    agent._index = -1;
    agent._registered = false;
    std::erase(n.agents, &agent);
}

} // namespace engine
