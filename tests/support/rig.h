#pragma once

#include "engine/input/input.h"
#include "support/engine_fixture.h"

#include <functional>

namespace testing_support {

/// The real engine with no window: a fixed frame time, a seed, and touches scripted as a player's
/// fingers would make them. Each touch step runs frames, so the game sees the same sequence of
/// down, moved and up frames that a device gives it.
class Rig : public EngineTest {
protected:
    Rig()
        : input(app.AddModule<engine::Input>()) {
        input.SetScreenSize({1080, 2340});
    }

    /// Presses and releases one finger at a point (pixels from the lower left).
    void Tap(engine::Vec2 at, int finger = 0) {
        input.FingerDown(finger, at);
        Step();
        input.FingerUp(finger, at);
        Step();
    }
    /// Holds a finger still at a point for a number of seconds, then lifts it.
    void Hold(engine::Vec2 at, float seconds, int finger = 0) {
        input.FingerDown(finger, at);
        StepSeconds(seconds);
        input.FingerUp(finger, at);
        Step();
    }
    /// Drags a finger from one point to another over a number of frames.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10, int finger = 0, bool lift = true) {
        input.FingerDown(finger, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            input.FingerMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        if (lift) {
            input.FingerUp(finger, to);
            Step();
        }
    }
    /// Runs frames until `done` holds or `seconds` of game time pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    engine::Input& input;
};

} // namespace testing_support
