/*
 * Puts one camera of the list ahead of the others by priority, with the panel's click index as the
 * only input.
 */
#include "game/debug/buttons_controller.h"

#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "game/debug/buttons_panel_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/ui_controller.h"

void ButtonsController::OnFirstFrame() {
    // Comes before the UI lookups, so the first camera is chosen even when there is no panel.
    Select(0);
    IUIController* ui = UIController::Instance;
    if (!ui) return;
    _panel = ui->Get<GameUI>().ButtonsPanel;
    if (!_panel) return;
    _panel->Init(_camNames);
    _panel->OnButtonClick.Add({this, &ButtonsController::Select});
}

void ButtonsController::OnDestroy() {
    if (_panel) _panel->OnButtonClick.Remove({this, &ButtonsController::Select});
}

void ButtonsController::Select(int index) {
    for (std::size_t i = 0; i < _cams.size(); ++i) {
        // An index outside the list leaves each camera at the idle priority.
        if (_cams[i]) _cams[i]->priority = static_cast<int>(i) == index ? LIVE_PRIORITY : IDLE_PRIORITY;
    }
}
