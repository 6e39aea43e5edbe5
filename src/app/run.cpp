#include "app/run.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "platform/sdl/window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>

namespace app {

namespace {

/// The data folder: the one asked for, else $XDG_DATA_HOME/corner-market, else ~/.local/share/corner-market.
std::filesystem::path DataFolder(const Options& options) {
    if (options.dataDir) return *options.dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "corner-market";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "corner-market";
}

/// Whether the folder exists (or can be made) and takes a file.
bool Writable(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    const std::filesystem::path probe = folder / ".write-test";
    {
        std::ofstream out(probe);
        if (!(out << "ok")) {
            error = "cannot write there";
            return false;
        }
    }
    std::filesystem::remove(probe, ec);
    return true;
}

int Fail(const std::string& line) {
    std::fprintf(stderr, "corner-market: %s\n", line.c_str());
    return 1;
}

} // namespace

int Run(const Options& options, const std::string& executable) {
    // Trimming the heap after every large free triples the software renderer's frame time.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    engine::Log::SetVerbose(options.debug);

    const auto assets = engine::Assets::Locate(executable, CM_SOURCE_ASSETS);
    if (!assets) return Fail("cannot find the game's assets (set CM_ASSETS to the assets folder)");
    engine::Assets::SetRoot(*assets);

    const std::filesystem::path data = DataFolder(options);
    if (std::string why; !Writable(data, why))
        return Fail("the data folder " + data.string() + " is not writable: " + why);

    platform::InstallSignalHandlers();
    platform::WindowSettings windowSettings;
    if (options.size) windowSettings.size = engine::Vec2(options.size->first, options.size->second);
    std::string error;
    auto window = platform::Window::Open(windowSettings, error);
    if (!window) return Fail(error);

    engine::ApplicationSettings settings;
    settings.version = CM_VERSION;
    settings.seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Application application(settings);
    auto& input = application.AddModule<engine::Input>();

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!application.QuitRequested()) {
        window->Pump(application, input);
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        application.Frame(dt);
        window->Present();
    }
    return 0;
}

} // namespace app
