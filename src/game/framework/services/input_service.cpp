/*
 * Turns the polled pointer state into notices by comparing it with _pressed, the state of the
 * previous frame.
 */
#include "game/framework/services/input_service.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "game/framework/events/game_events.h"

#include <glm/geometric.hpp>

void InputService::OnCreate() { Instance = this; }

void InputService::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void InputService::OnFrame() {
    if (!_enabled) {
        // Disabling drops a press under way: neither a release nor a click follows.
        _pressed = false;
        return;
    }
    const engine::Input* input = engine::Application::Get().Module<engine::Input>();
    if (!input) return;
    const bool down = input->PrimaryHeld() && !input->PrimaryReleased();
    _point = input->PrimaryPosition();
    if (down) {
        // The first frame raises both pressed and hold. IsPressed turns true only after them, and
        // stays true during the release notices.
        if (!_pressed) Press();
        Hold();
        _pressed = true;
    } else {
        if (_pressed) Release();
        _pressed = false;
    }
}

void InputService::Press() {
    _pressPosition = _point;
    OnPressed.Invoke(_point);
    GameEvents::OnInputPressed.Invoke(_point);
}

void InputService::Hold() {
    OnHold.Invoke(_point);
    GameEvents::OnInputHold.Invoke(_point);
}

void InputService::Release() {
    OnReleased.Invoke(_point);
    GameEvents::OnInputReleased.Invoke(_point);
    // Strictly less: a release 6 and 7 pixels off (about 9.2) clicks, one 6 and 8 off (exactly 10)
    // does not.
    if (glm::distance(_point, _pressPosition) < CLICK_RADIUS) {
        OnClicked.Invoke(_point);
        GameEvents::OnInputClicked.Invoke(_point);
    }
}
