/*
 * Handles two notices with a next button: one waits in a routine for `_waiting` to drop, hides
 * itself and runs a callback, the other merely hides itself.
 */
#include "game/screens/update_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/framework/utils/debug.h"

void UpdateUI::ShowUpdatePanel(std::function<void()> callback) {
    Owner().SetActive(true);
    StartRoutine(Wait(std::move(callback)));
}

engine::Routine UpdateUI::Wait(std::function<void()> callback) {
    _waiting = true;
    if (_nextButton) {
        // Each showing binds again, so older handlers are dropped first or they would pile up.
        _nextButton->onClick.Clear();
        _nextButton->onClick.Add({this, &UpdateUI::NextPressed});
    }
    const engine::WaitWhile pressed = engine::While([this] { return _waiting; });
    co_await pressed;
    Owner().SetActive(false);
    if (callback) callback();
}

void StorageUI::OnCreate() {
    if (_nextButton) _nextButton->onClick.Add({this, &StorageUI::NextPressed});
}

void StorageUI::NextPressed() {
    SetActive(false);
    Debug::Log("click");
}
