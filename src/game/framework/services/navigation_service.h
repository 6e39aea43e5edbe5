#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"
#include "game/framework/services/game_events_listener.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class NavMeshSurface;
}

/// Builds the walkable mesh of the current level at run time, on request.
class INavigationService {
public:
    virtual ~INavigationService() = default;
    /// Raised after every bake.
    engine::CallbackList<> OnBaked;
    /// The points walkers set out from; ground that joins none of them is left out of the mesh
    /// (the insides of units, the tops of tall boxes). Used by the next bake.
    virtual void SetWalkerOrigins(std::vector<engine::Vec3> origins) = 0;
    /// Rebuilds the mesh now, creating its surface on first use.
    virtual void Bake() = 0;
};

/// The navigation mesh of the level: a surface object in the active scene, made on the first
/// bake, rebuilt by every later one and removed when the level ends.
class NavigationService final : public GameEventsListener, public INavigationService {
public:
    static constexpr std::string_view SURFACE_OBJECT_NAME = "NavMesh";
    /// The one area the engine's mesh has: everything the surface collects is walkable.
    static constexpr std::string_view DEFAULT_AREA = "Walkable";
    static inline INavigationService* Instance = nullptr;

    std::uint32_t _layerMask = engine::Layers::All; ///< The layers whose solids are walked on and around.

    void SetWalkerOrigins(std::vector<engine::Vec3> origins) override { _origins = std::move(origins); }
    void Bake() override;
    /// The live surface, or null before the first bake of a level.
    [[nodiscard]] engine::NavMeshSurface* Surface() const { return _surface.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void GameDeInitEvent() override;

private:
    engine::Ref<engine::NavMeshSurface> _surface;
    std::vector<engine::Vec3> _origins;
};
