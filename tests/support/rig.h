#pragma once

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/graphics/graphics_module.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_module.h"
#include "platform/image/sdl_image_decoder.h"
#include "support/engine_fixture.h"

#include <functional>

namespace testing_support {

/// Every module the game runs with, added to an application in the game's order, with pictures
/// decoded as in the game. Drawing is skipped unless a test hands the graphics module a device.
struct Modules {
    explicit Modules(engine::Application& app)
        : input(app.AddModule<engine::Input>())
        , physics(app.AddModule<engine::PhysicsWorld>())
        , navigation(app.AddModule<engine::Navigation>())
        , animation(app.AddModule<engine::AnimationSystem>())
        , ui(app.AddModule<engine::UiModule>())
        , graphics(app.AddModule<engine::GraphicsModule>())
        , audio(app.AddModule<engine::AudioSystem>()) {
        SetScreen({1080, 2340});
        app.SetDevice<engine::ImageDecoder>(std::make_shared<platform::SdlImageDecoder>());
    }

    /// Sets the size of the screen that touches, layouts and drawing use, in pixels.
    void SetScreen(engine::Vec2 size) {
        input.SetScreenSize(size);
        graphics.SetScreenSize(size);
    }

    engine::Input& input;
    engine::PhysicsWorld& physics;
    engine::Navigation& navigation;
    engine::AnimationSystem& animation;
    engine::UiModule& ui;
    engine::GraphicsModule& graphics;
    engine::AudioSystem& audio;
};

/// The real engine with no window: every module the game runs with, a fixed frame time, a seed,
/// and touches scripted as a player's fingers would make them. Each touch step runs frames, so the
/// game sees the same sequence of down, moved and up frames that a device gives it.
class Rig : public EngineTest, protected Modules {
protected:
    Rig()
        : Modules(app) {}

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
        return StepUntil(done, seconds, [this] { Step(); });
    }
};

} // namespace testing_support
