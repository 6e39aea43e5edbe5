/*
 * Registers itself as Instance and, on each OnStartGame event, opens StorageUI if the disk is
 * nearly full and a UIController exists.
 */
#include "game/framework/storage/storage_service.h"

#include "game/framework/events/services_events.h"
#include "game/framework/storage/storages.h"
#include "game/screens/ui_controller.h"
#include "game/screens/update_ui.h"

bool StorageService::IsDiskFull() const { return Drovi::Storages::Storages::StorageUtils::IsDiskFull(); }

void StorageService::OnCreate() {
    Instance = this;
    ServicesEvents::OnStartGame.Subscribe(this, &StorageService::LevelStarted);
}

void StorageService::OnDestroy() {
    ServicesEvents::OnStartGame.Unsubscribe(this, &StorageService::LevelStarted);
    // Clears the pointer only if it still refers to this object, so another registered service
    // stays reachable.
    if (Instance == this) Instance = nullptr;
}

void StorageService::LevelStarted(const EventData& /*eventData*/, bool /*initial*/) {
    if (!IsDiskFull() || !UIController::Instance) return;
    UIController::Instance->Get<StorageUI>().SetActive(true);
}
