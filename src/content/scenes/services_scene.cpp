/*
 * Builds the scene of game-wide services as one "Services" root with a named child object for each
 * component. The children are created in the order written, and that order carries meaning: the
 * tutorials, for example, come after the pools and the screens they rely on. One service is also
 * configured here, the navigation, whose layer mask decides what counts as solid for walkers.
 */
#include "content/scenes/scene_builders.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "game/feedback/audio_service.h"
#include "game/feedback/feedback_service.h"
#include "game/framework/events/events_service.h"
#include "game/framework/localisation/localisation_service.h"
#include "game/framework/pools/pool_service.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/input_service.h"
#include "game/framework/services/levels_service.h"
#include "game/framework/services/navigation_service.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/ui_service.h"
#include "game/framework/services/version_service.h"
#include "game/framework/services/wallet_service.h"
#include "game/framework/storage/storage_service.h"
#include "game/publisher/ads_service.h"
#include "game/publisher/remote_service.h"
#include "game/tutorials/tutorial_service.h"

#include <string>

namespace content {

namespace {

// Returns the new component so that the caller can set its fields. Add has already finished by
// then, so a value set this way is not yet there while the component is being added.
template <class T> T& Service(engine::SceneObject& services, std::string name) {
    return engine::SceneObject::Create(std::move(name), &services.GetTransform()).Add<T>();
}

} // namespace

void BuildServicesScene(engine::Scene& scene) {
    engine::SceneObject& services = scene.CreateRoot("Services");
    Service<EventsService>(services, "EventsService");
    Service<SceneService>(services, "SceneService");
    Service<GameService>(services, "GameService");
    Service<InputService>(services, "InputService");
    Service<ClockService>(services, "ClockService");
    Service<PoolService>(services, "PoolService");
    // Walkers go round the solid world; tap targets (the door's sign, the cash in a hand) are not
    // walls, nor is what holds only the player back.
    engine::Layers::Define(PlayerOnlyLayer, "PlayerOnly");
    // The mask starts from all layers and takes two out. The level's "Doorway" box is on
    // PlayerOnlyLayer and fills the gap in the glass front; with that bit left in, it would count
    // as a wall and cut the pavement, where shoppers appear, off from the shop floor.
    Service<NavigationService>(services, "NavigationService")._layerMask =
        engine::Layers::All & ~engine::Layers::Bit(engine::Layers::Interactive) & ~engine::Layers::Bit(PlayerOnlyLayer);
    Service<LevelsService>(services, "LevelsService");
    Service<VersionService>(services, "VersionService");
    Service<Drovi::Remote::RemoteService>(services, "RemoteService");
    Service<AdsService>(services, "AdsService");
    Service<UIService>(services, "UIService");
    // After the screens and the pools are ready at a level's start: the first tutorial starts then.
    Service<TutorialService>(services, "TutorialService");
    Service<WalletService>(services, "WalletService");
    Service<StorageService>(services, "StorageService");
    Service<FeedbackService>(services, "FeedbackService");
    Service<AudioService>(services, "AudioService");
    Service<LocalisationService>(services, "LocalisationService");
}

} // namespace content
