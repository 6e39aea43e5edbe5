/*
 * Forwards the screen controller's pointer and hides its screens at level initialisation.
 */
#include "game/framework/services/ui_service.h"

#include "game/screens/ui_controller.h"

IUIController* UIService::Instance() { return UIController::Instance; }

void UIService::GameInitEvent() {
    if (IUIController* ui = Instance()) ui->HideAll();
}
