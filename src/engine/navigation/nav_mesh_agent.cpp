/*
 * Links a component to its agent in the navigation crowd: it registers while enabled, passes on
 * destinations, stops and warps, and reads the crowd's state back. The destination, stopped and
 * arrived flags live here, apart from the crowd's own move target, so a wish outlasts a stop. A
 * negative _index means the agent has no crowd slot; requests then return false and queries fall
 * back to neutral answers.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/navigation_impl.h"

#include <limits>

namespace engine {

namespace {
Navigation* Module() {
    Application* app = Application::Current();
    return app ? app->Module<Navigation>() : nullptr;
}
} // namespace

void NavMeshAgent::OnEnable() {
    if (Navigation* nav = Module()) nav->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (Navigation* nav = Module()) nav->Unregister(*this);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    // The wish is recorded before any check, so it stays set even when this returns false.
    _destination = target;
    _hasDestination = true;
    _arrived = false;
    Navigation* nav = Module();
    if (!nav || _index < 0) return false;
    Navigation::Impl& n = *nav->_impl;
    if (_stopped) {
        // Remember the snapped target for when the agent resumes.
        dtPolyRef ref = 0;
        float nearest[3];
        // The search can succeed and still find no polygon within the extents, so the reference is
        // tested as well as the status.
        if (dtStatusFailed(
                n.query->findNearestPoly(navigation_detail::Ptr(target), n.Extents(), &n.filter, &ref, nearest)) ||
            !ref) {
            return false;
        }
        _target = navigation_detail::ToVec(nearest);
        return true;
    }
    return n.Request(*this);
}

// Leaves _stopped alone: a stopped agent stays stopped when given its next destination.
void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    _arrived = false;
    Navigation* nav = Module();
    if (nav && _index >= 0 && nav->_impl->mesh) nav->_impl->crowd->resetMoveTarget(_index);
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (_stopped == stopped) return;
    _stopped = stopped;
    Navigation* nav = Module();
    if (!nav || _index < 0 || !nav->_impl->mesh) return;
    if (stopped) {
        // Only the crowd's target is dropped; _hasDestination stays set, so resuming can request
        // the path again.
        nav->_impl->crowd->resetMoveTarget(_index);
    } else if (_hasDestination && !_arrived) {
        nav->_impl->Request(*this);
    }
}

bool NavMeshAgent::Warp(Vec3 position) {
    Navigation* nav = Module();
    _hasDestination = false;
    _arrived = false;
    if (!nav || !_registered || !nav->_impl->mesh) return false;
    nav->_impl->Place(*this, position);
    // Place can leave the agent without a slot, so the index is checked before it is used.
    if (_index < 0) return false;
    // The crowd's position is read back because snapping may have moved it from the one asked for.
    const Vec3 placed = navigation_detail::ToVec(nav->_impl->crowd->getAgent(_index)->npos);
    if (updatePosition) GetTransform().SetPosition(placed);
    _written = placed;
    // Taken after SetPosition, so the recorded version includes this write.
    _writtenVersion = GetTransform().Version();
    return IsOnNavMesh();
}

Vec3 NavMeshAgent::Velocity() const {
    Navigation* nav = Module();
    const dtCrowdAgent* ag = nav ? nav->_impl->AgentOf(*this) : nullptr;
    return ag ? navigation_detail::ToVec(ag->vel) : Vec3(0);
}

Vec3 NavMeshAgent::DesiredVelocity() const {
    Navigation* nav = Module();
    const dtCrowdAgent* ag = nav ? nav->_impl->AgentOf(*this) : nullptr;
    return ag ? navigation_detail::ToVec(ag->dvel) : Vec3(0);
}

float NavMeshAgent::RemainingDistance() const {
    if (!_hasDestination) return 0;
    Navigation* nav = Module();
    const dtCrowdAgent* ag = nav ? nav->_impl->AgentOf(*this) : nullptr;
    // Infinity keeps a test such as "remaining <= stoppingDistance" from passing before the path
    // is known.
    if (!ag || PathPending()) return std::numeric_limits<float>::infinity();
    return nav->_impl->Remaining(*this, *ag);
}

bool NavMeshAgent::PathPending() const {
    Navigation* nav = Module();
    const dtCrowdAgent* ag = nav ? nav->_impl->AgentOf(*this) : nullptr;
    if (!ag || !_hasDestination || _arrived) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::HasPath() const {
    Navigation* nav = Module();
    const dtCrowdAgent* ag = nav ? nav->_impl->AgentOf(*this) : nullptr;
    if (!ag || !_hasDestination) return false;
    // Stopping resets the crowd's target, so its state alone would deny the path of a stopped
    // agent.
    return _arrived || _stopped || ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    Navigation* nav = Module();
    const dtCrowdAgent* ag = nav ? nav->_impl->AgentOf(*this) : nullptr;
    // A path still being searched for is not Invalid; PathPending tells the two apart.
    if (!ag || !_hasDestination || ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::Invalid;
    return ag->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

bool NavMeshAgent::IsOnNavMesh() const {
    Navigation* nav = Module();
    const dtCrowdAgent* ag = nav ? nav->_impl->AgentOf(*this) : nullptr;
    // A slot is not enough: the crowd marks an agent that has no valid polygon under it as
    // invalid.
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

Vec3 NavMeshAgent::NextPosition() const {
    Navigation* nav = Module();
    const dtCrowdAgent* ag = nav ? nav->_impl->AgentOf(*this) : nullptr;
    return ag ? navigation_detail::ToVec(ag->npos) : GetTransform().Position();
}

} // namespace engine
