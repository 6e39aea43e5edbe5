/*
 * Animates one key of the card terminal and passes its value on: a tap starts a short movement
 * down and up between two positions cached at creation and, in the same call, sends the key's
 * value to the parent terminal.
 */
#include "game/till/terminal_button.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/framework/events/game_events.h"
#include "game/till/terminal.h"

void TerminalButton::OnCreate() {
    _terminal = GetInParent<Terminal>();
    engine::Transform& t = GetTransform();
    _startPos = t.LocalPosition();
    // The key's own forward, expressed in its parent's axes: it sinks along its local z.
    _endPos = _startPos - t.LocalRotation() * engine::Vec3(0, 0, PRESS_DEPTH);
}

// Stopping mid-press leaves the key where it is; Prepare brings it back to rest.
void TerminalButton::OnDisable() { StopAllRoutines(); }

void TerminalButton::Prepare() { GetTransform().SetLocalPosition(_startPos); }

void TerminalButton::TapInteract() {
    if (!_terminal || !_terminal->AcceptsInput()) return;
    // A tap during a running press drops that press; the new one starts from wherever the key
    // stands, so it does not jump.
    StopRoutine(_moveRoutine);
    _moveRoutine = StartRoutine(Press(PRESS_TIME));
    _terminal->ButtonClicked(_value);
    GameEvents::OnTerminalButtonClicked.Invoke();
}

engine::Routine TerminalButton::Press(float duration) {
    engine::Transform& t = GetTransform();
    const engine::Vec3 from = t.LocalPosition();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        t.SetLocalPosition(glm::mix(from, _endPos, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        auto frame = engine::NextFrame();
        co_await frame;
    }
    elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        t.SetLocalPosition(glm::mix(_endPos, _startPos, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        auto frame = engine::NextFrame();
        co_await frame;
    }
}
