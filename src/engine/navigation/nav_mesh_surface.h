#pragma once

#include "engine/core/callback.h"
#include "engine/navigation/nav_mesh_types.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace navigation_detail {
struct MeshData;
} // namespace navigation_detail

/// Which colliders a surface builds from.
enum class NavMeshCollect : std::uint8_t {
    All,      ///< Every loaded scene.
    Children, ///< The surface's object and those below it.
};

/// Builds a navigation mesh at run time from the solid colliders on its layers, by default those
/// of inactive objects too (so that units shown later are already walked around). Moving things
/// (dynamic bodies and character controllers) and triggers are left out. The mesh lives as long as the component, or
/// until `RemoveData`.
class NavMeshSurface final : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    NavMeshBuildSettings settings;
    std::uint32_t layerMask = Layers::All;
    NavMeshCollect collect = NavMeshCollect::All;
    bool includeInactive = true;
    /// World points walkers can reach (an entrance, a spawn point). When there are any, walkable
    /// ground that does not join one of them is left out, however large: enclosed pens, the
    /// insides of units and the tops of tall boxes.
    std::vector<Vec3> seeds;
    /// Raised after every successful build.
    CallbackList<> baked;

    /// Rebuilds the mesh now; false (with the old mesh gone) when nothing walkable was found.
    bool Build();
    void RemoveData();
    [[nodiscard]] bool HasData() const { return _data != nullptr; }
    /// Number of walkable polygons of the mesh (0 without one).
    [[nodiscard]] int PolygonCount() const;

    [[nodiscard]] const navigation_detail::MeshData* Data() const { return _data.get(); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<navigation_detail::MeshData> _data;
};

} // namespace engine
