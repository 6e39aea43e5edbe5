/*
 * Compares the running version with the saved one, records a change and then decides whether to
 * show the update panel.
 */
#include "game/framework/services/version_service.h"

#include "engine/scene/application.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "game/publisher/remote_service.h"
#include "game/screens/ui_controller.h"
#include "game/screens/update_ui.h"

void VersionService::CheckUpdates() {
    GameStorage& storage = Drovi::Storages::Storages::Get<GameStorage>();
    const std::string& version = engine::Application::Get().Version();
    Debug::Log("Current Version: " + version + " / Stored Version: " + storage.Data.CurrentVersion);
    if (storage.Data.CurrentVersion == version) return;
    storage.Data.CurrentVersion = version;
    // Saving comes before the panel's conditions, so they are tested once per version change: a
    // player below ShowUpdateLevel now is stopped at the equality test on the next call with the
    // same version.
    Drovi::Storages::Storages::Save<GameStorage>();
    // The update panel is offered only to the version text "x.x.x", when the remote switch allows it.
    const Drovi::Remote::IRemoteService* remote = Drovi::Remote::RemoteService::Instance;
    if (version != "x.x.x" || !remote || !remote->Data().ShowUpdatePopup) return;
    if (storage.Data.Level < remote->Data().ShowUpdateLevel) return;
    if (IUIController* ui = UIController::Instance) ui->Get<UpdateUI>().ShowUpdatePanel([] {});
}
