#pragma once

#include "app/options.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Application;
class GraphicsModule;
class Input;
class RenderDevice;
} // namespace engine

namespace platform {
class Window;
}

namespace app {

/// The game as the program runs it: the data folder, the window with its renderer, every device
/// and module in the game's order, and the game started in a fresh application. The program and
/// the benchmark both start the game through it, so that what is measured is what is played.
class GameHost {
public:
    struct Settings {
        Options options;
        std::string executable; ///< argv[0], to find the assets beside the program.
        /// No window and no renderer: the game runs and its camera brains move, but nothing is drawn.
        bool headless = false;
        /// Each frame lasts exactly this long instead of the measured time; 0 measures it.
        float fixedFrameTime = 0;
        /// Runs once the devices are in place, before the game is started (a tool may prepare the
        /// saved game here).
        std::function<void(engine::Application&)> beforeStart;
    };

    /// Sets up the engine, the devices and the game. Returns null with one line in `error` when
    /// the start cannot go on (no assets, a bad configuration, no display, no OpenGL ES 3.0).
    static std::unique_ptr<GameHost> Start(const Settings& settings, std::string& error);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    [[nodiscard]] engine::Application& App() const;
    [[nodiscard]] engine::GraphicsModule& Graphics() const;
    [[nodiscard]] engine::Input& Input() const;
    /// Null when headless.
    [[nodiscard]] platform::Window* Window() const;
    /// Null when headless.
    [[nodiscard]] const std::shared_ptr<engine::RenderDevice>& Renderer() const;

    /// Handles the window's events, runs one frame that lasted `seconds` and shows it.
    void Frame(float seconds);
    /// Handles the window's events and tells the graphics module the drawable size.
    void Pump();
    /// Shows the last drawn frame in the window.
    void Present();

private:
    struct Parts;
    explicit GameHost(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> _parts;
};

} // namespace app
