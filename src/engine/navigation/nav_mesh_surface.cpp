/*
 * Collects colliders from the surface's children or from the loaded scenes, keeps those that stand
 * still, and bakes their triangles into a mesh the component owns. A successful bake is announced
 * to Navigation first and to the `baked` listeners after it. Navigation holds raw pointers to the
 * surface and its mesh, so rebuilding and destruction both go through RemoveData, which reports
 * the removal before the memory is freed.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/core/log.h"
#include "engine/navigation/detour_state.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {

namespace {

Navigation* Module() {
    Application* app = Application::Current();
    return app ? app->Module<Navigation>() : nullptr;
}

/// Whether a collider is part of the still world that walkers go around.
bool IsScenery(const Collider& c, std::uint32_t mask) {
    if (c.IsTrigger() || dynamic_cast<const CharacterController*>(&c)) return false;
    if ((Layers::Bit(c.Layer()) & mask) == 0) return false;
    // A kinematic body counts as scenery and is baked at the place it has during the build; moving
    // it later leaves the mesh unchanged until the next Build.
    const Ref<Rigidbody> body = c.Owner().GetInParent<Rigidbody>();
    return !body || body->IsKinematic();
}

} // namespace

NavMeshSurface::NavMeshSurface() {
    if (Navigation* nav = Module()) settings = nav->DefaultSettings();
}

NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::OnDestroy() { RemoveData(); }

bool NavMeshSurface::Build() {
    std::vector<Ref<Collider>> colliders;
    if (collect == NavMeshCollect::Children) {
        Owner().GetAllInChildren<Collider>(colliders, includeInactive);
    } else {
        SceneManager& scenes = Application::Get().Scenes();
        std::vector<const Scene*> seen;
        auto add = [&](const Scene& scene) {
            // The surface's own scene and the active one may already be among the loaded ones;
            // adding a scene twice would feed its triangles in twice.
            if (std::find(seen.begin(), seen.end(), &scene) != seen.end()) return;
            seen.push_back(&scene);
            scene.FindComponents<Collider>(colliders, includeInactive);
        };
        for (const auto& scene : scenes.Loaded())
            add(*scene);
        add(Owner().GetScene());
        add(scenes.ActiveOrDefault());
    }

    std::vector<Vec3> points;
    std::vector<int> indices;
    for (const auto& c : colliders) {
        if (IsScenery(*c, layerMask)) c->AppendTriangles(points, indices);
    }
    std::vector<float> vertices;
    vertices.reserve(points.size() * 3);
    for (const Vec3& p : points)
        vertices.insert(vertices.end(), {p.x, p.y, p.z});

    // The old mesh goes before the result is known, so a failed build leaves the surface with
    // none.
    RemoveData();
    _data = navigation_detail::BuildMesh(vertices, indices, settings, seeds);
    if (!_data) {
        Log::Warning("navigation: nothing walkable to build a mesh from on '" + Owner().Name() + "'");
        return false;
    }
    if (Navigation* nav = Module()) nav->SurfaceBaked(*this);
    baked.Invoke();
    return true;
}

void NavMeshSurface::RemoveData() {
    if (!_data) return;
    // Must precede the reset: Navigation switches its query and crowd to another mesh, or to none,
    // while this one still exists.
    if (Navigation* nav = Module()) nav->SurfaceRemoved(*this);
    _data.reset();
}

int NavMeshSurface::PolygonCount() const { return _data ? _data->polygons : 0; }

} // namespace engine
