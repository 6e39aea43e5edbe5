#include "game/publisher/managers_controller.h"

#include "engine/scene/application.h"
#include "game/publisher/ad_manager.h"
#include "game/publisher/analytics_manager.h"
#include "game/screens/notification_manager.h"

namespace Drovi::Managers {

const std::vector<ManagersController::Manager>& ManagersController::GetInitializationTypes() {
    static const std::vector<Manager> managers = {
        {"AdManager", &AdManager::StaticInit, &AdManager::Reset},
        {"AnalyticsManager", &AnalyticsManager::StaticInit, &AnalyticsManager::Reset},
        {"ManagersController", nullptr, nullptr},
        // Forgets its lists itself when the application ends.
        {"NotificationManager", &NotificationManager::Initialize, nullptr},
    };
    return managers;
}

void ManagersController::LoadMethod() {
    if (_loaded) return;
    _loaded = true;
    // Events lose their subscribers when the application ends; the managers forget with them.
    engine::Application::AtEnd([] {
        for (const Manager& manager : GetInitializationTypes()) {
            if (manager.Reset) manager.Reset();
        }
        _loaded = false;
    });
    for (const Manager& manager : GetInitializationTypes()) {
        if (manager.Initialize) manager.Initialize();
    }
}

} // namespace Drovi::Managers
