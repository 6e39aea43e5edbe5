#pragma once

// Private to the navigation module: the crowd and queries behind `Navigation`.

#include "engine/navigation/detour_state.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace engine {

namespace navigation_detail {

constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 1.0f;
constexpr int kMaxPathPolys = 256;
/// An agent closer than this to its destination has arrived even with no stopping distance.
constexpr float kArrival = 0.05f;

inline const float* Ptr(const Vec3& v) { return &v.x; }
inline Vec3 ToVec(const float* p) { return {p[0], p[1], p[2]}; }

} // namespace navigation_detail

struct Navigation::Impl {
    std::vector<NavMeshSurface*> surfaces; ///< Surfaces with a mesh, oldest bake first.
    const dtNavMesh* mesh = nullptr;
    std::unique_ptr<dtNavMeshQuery, navigation_detail::QueryFree> query{dtAllocNavMeshQuery()};
    std::unique_ptr<dtCrowd, navigation_detail::CrowdFree> crowd{dtAllocCrowd()};
    dtQueryFilter filter;
    std::vector<NavMeshAgent*> agents;
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(navigation_detail::kMaxPathPolys);
    std::vector<float> straight = std::vector<float>(navigation_detail::kMaxPathPolys * 3);

    Impl() {
        filter.setIncludeFlags(navigation_detail::kWalkFlag);
        filter.setExcludeFlags(0);
    }

    ~Impl() {
        for (NavMeshAgent* a : agents) {
            a->_registered = false;
            a->_index = -1;
        }
    }

    [[nodiscard]] const float* Extents() const { return crowd->getQueryHalfExtents(); }

    void Attach(const dtNavMesh* next) {
        for (NavMeshAgent* a : agents)
            a->_index = -1;
        mesh = next;
        if (!mesh) return;
        query->init(mesh, 4096);
        crowd->init(navigation_detail::kMaxAgents, navigation_detail::kMaxAgentRadius, const_cast<dtNavMesh*>(mesh));
        dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        const unsigned char layouts[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
        for (int i = 0; i < 4; ++i) {
            params.adaptiveDivs = layouts[i][0];
            params.adaptiveRings = layouts[i][1];
            params.adaptiveDepth = layouts[i][2];
            crowd->setObstacleAvoidanceParams(i, &params);
        }
        for (NavMeshAgent* a : agents)
            Place(*a, a->GetTransform().Position());
    }

    static dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) {
        dtCrowdAgentParams p{};
        const bool avoid = a.avoidance != ObstacleAvoidance::None;
        p.radius = std::clamp(a.radius, 0.01f, navigation_detail::kMaxAgentRadius);
        p.height = std::max(0.01f, a.height);
        p.maxAcceleration = std::max(0.0f, a.acceleration);
        p.maxSpeed = std::max(0.0f, a.speed);
        // With no range the agent finds no neighbours: it neither steers around nor is pushed by them.
        p.collisionQueryRange = avoid ? p.radius * 12 : 1e-4f;
        p.pathOptimizationRange = p.radius * 30;
        p.separationWeight = 2;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        if (avoid) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = avoid ? static_cast<unsigned char>(static_cast<int>(a.avoidance) - 1) : 0;
        p.queryFilterType = 0;
        return p;
    }

    /// Puts the agent into the crowd at `position` (snapped) and resumes its errand.
    void Place(NavMeshAgent& a, Vec3 position) {
        if (a._index >= 0) crowd->removeAgent(a._index);
        a._index = -1;
        Transform& t = a.GetTransform();
        a._writtenVersion = t.Version();
        if (!mesh) return;
        const dtCrowdAgentParams params = ParamsOf(a);
        a._index = crowd->addAgent(navigation_detail::Ptr(position), &params);
        if (a._index < 0) return;
        a._written = navigation_detail::ToVec(crowd->getAgent(a._index)->npos);
        if (a._hasDestination && !a._stopped && !a._arrived) Request(a);
    }

    bool Request(NavMeshAgent& a) {
        if (a._index < 0) return false;
        dtPolyRef ref = 0;
        float nearest[3];
        if (dtStatusFailed(
                query->findNearestPoly(navigation_detail::Ptr(a._destination), Extents(), &filter, &ref, nearest)) ||
            !ref) {
            return false;
        }
        a._target = navigation_detail::ToVec(nearest);
        return crowd->requestMoveTarget(a._index, ref, nearest);
    }

    [[nodiscard]] const dtCrowdAgent* AgentOf(const NavMeshAgent& a) const {
        if (!mesh || a._index < 0) return nullptr;
        const dtCrowdAgent* ag = crowd->getAgent(a._index);
        return ag && ag->active ? ag : nullptr;
    }

    [[nodiscard]] float Remaining(const NavMeshAgent& a, const dtCrowdAgent& ag) const {
        const Vec3 here = navigation_detail::ToVec(ag.npos);
        if (a._arrived || ag.ncorners == 0) return glm::distance(here, a._target);
        float sum = 0;
        Vec3 last = here;
        for (int i = 0; i < ag.ncorners; ++i) {
            const Vec3 c = navigation_detail::ToVec(&ag.cornerVerts[i * 3]);
            sum += glm::distance(last, c);
            last = c;
        }
        if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) sum += glm::distance(last, a._target);
        return sum;
    }

    void BeforeUpdate(NavMeshAgent& a) {
        Transform& t = a.GetTransform();
        if (a.updatePosition && t.Version() != a._writtenVersion) Place(a, t.Position());
        if (a._index < 0) return;
        dtCrowdAgentParams params = ParamsOf(a);
        // A walker that faces where it walks sets out only as fast as it faces its way: turned
        // away, it turns on the spot before it steps, and never walks with its side or back ahead.
        if (a.updateRotation) {
            if (const auto way = WayAhead(a))
                params.maxSpeed *= std::clamp(glm::dot(Flat(t.Forward()), *way), 0.0f, 1.0f);
        }
        crowd->updateAgentParameters(a._index, &params);
    }

    static Vec3 Flat(Vec3 v) {
        v.y = 0;
        const float length = glm::length(v);
        return length > 1e-5f ? v / length : Vec3(0);
    }

    /// The level direction to the next corner of an agent under way; none when it has arrived,
    /// is stopped or stands on its corner.
    [[nodiscard]] std::optional<Vec3> WayAhead(const NavMeshAgent& a) const {
        const dtCrowdAgent* ag = AgentOf(a);
        if (!ag || !a._hasDestination || a._stopped || a._arrived || ag->ncorners == 0) return std::nullopt;
        const Vec3 way = Flat(navigation_detail::ToVec(ag->cornerVerts) - navigation_detail::ToVec(ag->npos));
        if (glm::length(way) == 0) return std::nullopt;
        return way;
    }

    void AfterUpdate(NavMeshAgent& a, float dt) {
        const dtCrowdAgent* ag = AgentOf(a);
        if (!ag) return;
        // Once arrived, an agent stays where it stands until it is given somewhere else to go:
        // walking back after every nudge from a neighbour is what makes a crowd jitter.
        if (a._hasDestination && !a._stopped && !a._arrived && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            Remaining(a, *ag) <= std::max(a.stoppingDistance, navigation_detail::kArrival)) {
            crowd->resetMoveTarget(a._index);
            a._arrived = true;
        }
        Transform& t = a.GetTransform();
        const Vec3 now = navigation_detail::ToVec(ag->npos);
        if (a.updatePosition && glm::distance(now, a._written) > 1e-5f) t.SetPosition(now);
        a._written = now;
        const Vec3 flat(ag->vel[0], 0, ag->vel[2]);
        const float speed = glm::length(flat);
        // It turns the way it walks, or, standing to turn, the way it is about to walk.
        std::optional<Vec3> heading;
        if (speed > 0.05f)
            heading = flat / speed;
        else
            heading = WayAhead(a);
        if (a.updateRotation && heading && dt > 0) {
            const Quat from = t.Rotation();
            const Quat to = LookRotation(*heading, Up);
            const float angle = Angle(from * Forward, to * Forward);
            const float step = a.angularSpeed * dt;
            if (angle > 1e-3f) t.SetRotation(glm::slerp(from, to, std::min(1.0f, step / angle)));
        }
        a._writtenVersion = t.Version();
    }
};

} // namespace engine
