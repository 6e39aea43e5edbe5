#pragma once

#include "content/scenes/game_start.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_store.h"
#include "engine/storage/preferences.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "platform/publisher/local_publisher.h"
#include "support/bot.h"
#include "support/frames.h"
#include "support/rig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace testing_support {

/// The whole game as the program starts it, without a window, on a data folder that outlives it:
/// `Start` launches the program, `Quit` closes it as closing the window does, `Kill` ends it as a
/// crash does, and a later `Start` is the player coming back. The bot's fingers act on it.
class GameProcess {
public:
    static constexpr float kFrame = kFrameSeconds;
    static constexpr engine::Vec2 kScreen{1080, 2340};

    GameProcess(std::shared_ptr<engine::FileStore> files, std::uint64_t seed)
        : _files(std::move(files))
        , _seed(seed) {}

    /// One run of the program.
    struct Run {
        Run(std::uint64_t seed, const std::function<void()>& afterFrame, engine::Vec2 screen,
            std::function<float()> frameSeconds)
            : app(engine::ApplicationSettings{
                  .version = "1.0.0", .seed = seed, .fixedFrameTime = frameSeconds ? 0.0f : kFrame})
            , afterFrame(afterFrame)
            , frameSeconds(std::move(frameSeconds))
            , bot{modules.input, [this] { Frame(); }, screen} {
            modules.SetScreen(screen);
            // The wall clock runs with the frames, so that one seed plays one game.
            const double start = app.Realtime();
            app.SetRealtimeSource([this, start] { return start + seconds; });
        }
        engine::Application app;
        const std::function<void()>& afterFrame;
        std::function<float()> frameSeconds;
        testing_support::Modules modules{app};
        long frames = 0;
        double seconds = 0; ///< Game time run so far.
        void Frame() {
            const float length = frameSeconds ? frameSeconds() : kFrame;
            app.Frame(length);
            ++frames;
            seconds += length;
            if (afterFrame) afterFrame();
        }
        testing_support::Bot bot;
    };

    /// Pixels of the screen the next run plays on.
    engine::Vec2 screen = kScreen;
    /// The length of each next frame, in seconds, as a real window's frames vary; unset, every
    /// frame lasts `kFrame`.
    std::function<float()> frameSeconds;
    /// Called after every frame of every run, to watch the game as it goes.
    std::function<void()> afterFrame;
    /// Called on each new run before the game starts, to set devices of its own (a sound card, a
    /// publisher) over the data folder's.
    std::function<void(engine::Application&)> setUp;

    /// Launches the program and runs it until the shop is playable; false when it never gets there.
    bool Start(float seconds = 8) {
        _run.emplace(_seed + _starts++, afterFrame, screen, frameSeconds);
        engine::Application& app = _run->app;
        app.SetDevice<engine::FileStore>(_files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(_files));
        app.SetDevice<platform::Publisher>(std::make_shared<platform::LocalPublisher>(_files));
        if (setUp) setUp(app);
        content::StartGame(app);
        return RunUntil([] { return InTheShop(); }, seconds);
    }
    /// The window closes: the game hears the loss of focus, then the application ends.
    void Quit() {
        if (!_run) return;
        _run->app.SetFocus(false);
        Step();
        _secondsBefore += _run->seconds;
        _run.reset();
    }
    /// The program dies at once: nothing more is saved.
    void Kill() {
        if (!_run) return;
        _secondsBefore += _run->seconds;
        _run.reset();
    }
    [[nodiscard]] bool Running() const { return _run.has_value(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            _run->Frame();
    }
    /// Game time played over every run so far.
    [[nodiscard]] double GameSeconds() const { return _secondsBefore + (_run ? _run->seconds : 0); }
    void StepSeconds(float seconds) {
        if (!frameSeconds) {
            Step(static_cast<int>(seconds / kFrame + 0.5f));
            return;
        }
        const double end = GameSeconds() + seconds;
        while (GameSeconds() < end)
            Step();
    }
    /// Runs frames until `done` holds or `seconds` of game time pass; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return StepUntil(done, seconds, [this] { Step(); });
    }

    /// The shop level is loaded and no load is under way.
    [[nodiscard]] static bool InTheShop() {
        const auto* scenes = dynamic_cast<const SceneService*>(SceneService::Instance);
        return scenes && !scenes->Loading() && scenes->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX;
    }
    [[nodiscard]] engine::Scene* Level() {
        return _run ? _run->app.Scenes().GetByBuildIndex(EngineConstants::START_LEVEL_INDEX) : nullptr;
    }
    /// A component on an object of the level, by path; throws when it is not there.
    template <class T> T& Find(std::string_view path) {
        engine::Scene* level = Level();
        engine::SceneObject* object = level ? level->Find(path) : nullptr;
        engine::Ref<T> found = object ? object->Get<T>() : engine::Ref<T>();
        if (!found) throw std::runtime_error("the level has no " + std::string(path));
        return *found;
    }

    testing_support::Bot& Bot() { return _run->bot; }
    engine::Application& App() { return _run->app; }
    testing_support::Modules& Modules() { return _run->modules; }
    [[nodiscard]] const std::shared_ptr<engine::FileStore>& Files() const { return _files; }
    /// The data folder of the next start.
    void SetFiles(std::shared_ptr<engine::FileStore> files) { _files = std::move(files); }

private:
    std::shared_ptr<engine::FileStore> _files;
    std::uint64_t _seed;
    std::uint64_t _starts = 0;
    double _secondsBefore = 0;
    std::optional<Run> _run;
};

} // namespace testing_support
