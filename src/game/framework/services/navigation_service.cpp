#include "game/framework/services/navigation_service.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/framework/services/engine_constants.h"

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
        // The surface belongs to the level scene and goes with it. The level may not be the
        // active scene yet on its first frame, so it is looked up by its build index.
        engine::SceneObject& object = engine::SceneObject::Create(std::string(SURFACE_OBJECT_NAME));
        engine::SceneManager& scenes = engine::Application::Get().Scenes();
        if (engine::Scene* level = scenes.GetByBuildIndex(EngineConstants::START_LEVEL_INDEX)) {
            scenes.MoveToScene(object, *level);
        }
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
