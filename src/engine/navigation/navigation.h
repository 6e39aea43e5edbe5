#pragma once

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_types.h"
#include "engine/scene/application.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class NavMeshAgent;
class NavMeshSurface;

/// Walking for the running game: queries on the navigation mesh of the most recently baked
/// surface, and the crowd that moves every enabled `NavMeshAgent` after each frame's OnFrame.
/// Without a baked surface the queries find nothing and agents stand still.
class Navigation final : public EngineModule {
public:
    Navigation();
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    /// The running application's navigation; throws when it has none.
    static Navigation& Get();

    /// The settings new surfaces start from (the walker kind with id 0).
    [[nodiscard]] NavMeshBuildSettings& DefaultSettings() { return _defaults; }
    [[nodiscard]] bool HasMesh() const;

    /// The nearest point of the mesh within `maxDistance` metres of `point`.
    [[nodiscard]] std::optional<NavMeshHit> SamplePosition(Vec3 point, float maxDistance) const;
    /// A path from `from` to `to`, both snapped to the mesh; false when there is none.
    bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const;
    /// Walks a straight line over the mesh from `from` towards `to`; `hit` tells whether a wall stopped it.
    [[nodiscard]] std::optional<NavMeshHit> Raycast(Vec3 from, Vec3 to) const;

    void AfterFrame() override;

    // Used by the navigation components.
    void SurfaceBaked(NavMeshSurface& surface);
    void SurfaceRemoved(NavMeshSurface& surface);
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);

    struct Impl;

private:
    friend class NavMeshAgent;
    std::unique_ptr<Impl> _impl;
    NavMeshBuildSettings _defaults;
};

} // namespace engine
