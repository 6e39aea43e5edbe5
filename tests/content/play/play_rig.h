#pragma once

#include "content/scenes/game_start.h"
#include "engine/storage/preferences.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "platform/publisher/local_publisher.h"
#include "support/bot.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <functional>
#include <memory>
#include <optional>

namespace play_testing {

/// The whole game as the program starts it, on an in-memory data folder, with a bot to play it.
/// `Quit` ends the application as closing the window does and `StartInTheShop` begins a new one
/// on the same files, as a player leaving and coming back.
class PlayRig : public testing_support::LoggedTest {
protected:
    PlayRig()
        : files(std::make_shared<testing_support::MemoryFiles>()) {}

    /// One run of the program on a screen of `screen` pixels.
    struct Run {
        explicit Run(engine::Vec2 screen = {1080, 2340})
            : bot{modules.input, [this] { app.Frame(kFrame); }, screen} {
            modules.SetScreen(screen);
        }
        engine::Application app{engine::ApplicationSettings{.version = "1.0.0", .seed = 7, .fixedFrameTime = kFrame}};
        testing_support::Modules modules{app};
        testing_support::Bot bot;
    };

    /// Starts the game and runs it until the shop is playable and its day has opened.
    void StartInTheShop() {
        run.emplace(screen);
        engine::Application& app = run->app;
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        app.SetDevice<platform::Publisher>(std::make_shared<platform::LocalPublisher>(files));
        content::StartGame(app);
        ASSERT_TRUE(RunUntil([] { return InTheShop(); }, 8));
        StepSeconds(3);
    }
    /// The window closes: the game hears the loss of focus, then the application ends.
    void Quit() {
        run->app.SetFocus(false);
        Step();
        run.reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            run->app.Frame(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    [[nodiscard]] static bool InTheShop() {
        const auto* scenes = dynamic_cast<const SceneService*>(SceneService::Instance);
        return scenes && !scenes->Loading() && scenes->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX;
    }
    [[nodiscard]] engine::Scene& Level() {
        return *run->app.Scenes().GetByBuildIndex(EngineConstants::START_LEVEL_INDEX);
    }
    template <class T> T& Find(std::string_view path) {
        engine::SceneObject* object = Level().Find(path);
        if (!object) throw std::runtime_error("no " + std::string(path));
        return *object->Get<T>();
    }
    testing_support::Bot& bot() { return run->bot; }

    std::shared_ptr<testing_support::MemoryFiles> files;
    /// Pixels; a tall phone's unless a test sets another before starting.
    engine::Vec2 screen{1080, 2340};
    std::optional<Run> run;
};

} // namespace play_testing
