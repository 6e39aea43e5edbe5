/*
 * Gathers the access points of the game-wide services in one struct of static functions. It stores
 * nothing: each call reads the current pointer afresh, so a result can change between calls when a
 * service component is created or destroyed. Callers should test for null and avoid keeping the
 * pointer across scene changes.
 */
#pragma once

#include "game/feedback/audio_service.h"
#include "game/feedback/feedback_service.h"
#include "game/framework/events/events_service.h"
#include "game/framework/localisation/localisation_service.h"
#include "game/framework/pools/pool_service.h"
#include "game/framework/services/bootstrap.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/input_service.h"
#include "game/framework/services/levels_service.h"
#include "game/framework/services/navigation_service.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/ui_service.h"
#include "game/framework/services/version_service.h"
#include "game/framework/services/wallet_service.h"
#include "game/publisher/i_ads_service.h"
#include "game/publisher/remote_service.h"
#include "game/tutorials/i_tutorial_service.h"

/// Read-only access to the game-wide services, each typed by its interface; nullptr before the
/// service's component has been created. Each is also its class's static `Instance`.
struct Services {
    static IBootstrap* Boot() { return Bootstrap::Instance; }
    static IInputService* Input() { return InputService::Instance; }
    static IGameService* Game() { return GameService::Instance; }
    static IWalletService* Wallet() { return WalletService::Instance; }
    static ISceneService* Scene() { return SceneService::Instance; }
    // Goes through a function rather than a static field: UIService::Instance() returns
    // UIController::Instance, so the result depends on the screen controller and not on a
    // UIService component.
    static IUIController* UI() { return UIService::Instance(); }
    static INavigationService* Navigation() { return NavigationService::Instance; }
    static IAudioService* Audio() { return AudioService::Instance; }
    static IFeedbackService* Feedback() { return FeedbackService::Instance; }
    static ILocalisationService* Localisation() { return LocalisationService::Instance; }
    static ILevelsService* Levels() { return LevelsService::Instance; }
    static Drovi::Remote::IRemoteService* Remote() { return Drovi::Remote::RemoteService::Instance; }
    // The pointer is held by the interface itself, as it is for Tutorial, so this header needs no
    // concrete class for either.
    static IAdsService* Ads() { return IAdsService::Instance; }
    static IClockService* Clock() { return ClockService::Instance; }
    static IEventsService* Events() { return EventsService::Instance; }
    static IPoolService* Pools() { return PoolService::Instance; }
    static ITutorialService* Tutorial() { return ITutorialService::Instance; }
    // The name differs from its class: this is the service whose CheckUpdates compares the stored
    // version with the running one.
    static IVersionService* Updates() { return VersionService::Instance; }
};
