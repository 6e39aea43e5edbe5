/*
 * Brackets one run of the game within a process. StartGame prepares the registry, events,
 * templates and scene list in turn, then requests the first scene. ResetRunWideState undoes what a
 * run leaves in statics, which would otherwise carry over into the next run.
 */
#include "content/scenes/game_start.h"

#include "content/templates/customer_templates.h"
#include "content/templates/floor_templates.h"

#include "content/scenes/scene_list.h"
#include "engine/scene/application.h"
#include "game/customers/emotion_marker.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/configs_loader.h"
#include "game/framework/events/events_service.h"
#include "game/framework/registry/go_registry.h"
#include "game/framework/services/bootstrap.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/storage/storages.h"
#include "game/framework/tweens/tween_extensions.h"
#include "game/framework/utils/debug.h"
#include "game/framework/utils/resources.h"
#include "game/screens/ui_controller.h"

namespace content {

void ResetRunWideState() {
    Drovi::Configs::Configs::Reset();
    Drovi::Storages::Storages::Reset();
    UIController::Reset();
    EventsService::Reset();
    Drovi::Tweens::TweenExtensions::Reset();
    Debug::Reset();
    Resources::Clear();
    Drovi::Utils::GORegistry::Reset();
    // A plain static field, so it is set back to zero directly.
    EmotionMarker::notFindDelayTime = 0;
}

void StartGame(engine::Application& app) {
    // Arranged before any set-up below touches the run-wide state.
    engine::Application::AtEnd(ResetRunWideState);
    Drovi::Utils::GORegistry::Init();
    EventsService::CollectEvents();
    RuntimeInit::Install();
    RegisterFloorTemplates();
    RegisterCustomerTemplates();
    Drovi::Configs::CheckTemplateNames();
    InstallScenes(app.Scenes());
    // Comes after InstallScenes, which ties this index to its builder.
    app.Scenes().Load(EngineConstants::BOOTSTRAP_LEVEL_INDEX);
}

} // namespace content
