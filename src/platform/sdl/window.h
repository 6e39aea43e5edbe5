#pragma once

#include "engine/core/math.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Application;
class Input;
} // namespace engine

namespace platform {

/// What the player asked for on the command line about the window.
struct WindowSettings {
    std::string title = "Corner Market";
    /// Requested size in screen points; empty: a portrait window that fits the display.
    std::optional<engine::Vec2> size;
};

/// The game's window with its GL ES 3.0 context, and the pump that turns the desktop's events into
/// the engine's: the mouse is one finger, touches are fingers, the arrow keys steer the left stick,
/// closing the window, SIGINT and SIGTERM ask the application to close.
class Window {
public:
    /// Opens the window, or says in one line why it cannot (no display, no GL ES 3.0).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the drawable area in pixels (larger than the window on HiDPI screens).
    [[nodiscard]] engine::Vec2 DrawableSize() const;
    /// Handles every pending event; returns false once the application should stop.
    void Pump(engine::Application& app, engine::Input& input);
    void Present();

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

/// Installs SIGINT and SIGTERM handlers that the window pump turns into a close request.
void InstallSignalHandlers();

} // namespace platform
