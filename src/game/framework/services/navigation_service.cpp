#include "game/framework/services/navigation_service.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

void NavigationService::OnCreate() {
    GameEventsListener::OnCreate();
    Instance = this;
}

void NavigationService::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    GameEventsListener::OnDestroy();
}

void NavigationService::Bake() {
    if (!_surface) {
        // A new object belongs to the active scene: the level's, so it goes with the level.
        engine::SceneObject& object = engine::SceneObject::Create(std::string(SURFACE_OBJECT_NAME));
        auto& surface = object.Add<engine::NavMeshSurface>();
        surface.layerMask = _layerMask;
        _surface = &surface;
    }
    _surface->seeds = _origins;
    _surface->Build();
    OnBaked.Invoke();
}

void NavigationService::GameDeInitEvent() {
    if (_surface) {
        _surface->RemoveData();
        engine::Destroy(_surface->Owner());
    }
    _surface = nullptr;
}
