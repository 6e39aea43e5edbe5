/*
 * Brings the game up in a fixed sequence and then runs it frame by frame. Start sets the assets
 * folder, loads the configs, opens the data folder and the window, fills a fresh application with
 * devices and modules, and at last starts the game in it. What must outlive the start is gathered
 * in Parts, which the finished host takes over. A step that cannot go on leaves one line in
 * `error` and returns null, and whatever Parts holds by then is torn down on the way out.
 * Afterwards a frame is Pump, the application's own frame, then Present.
 */
#include "app/game_host.h"

#include "content/scenes/game_start.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_module.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image_decoder.h"
#include "engine/ui/ui_module.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/configs_loader.h"
#include "game/framework/utils/debug.h"
#include "platform/audio/ogg_decoder.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/sdl_haptics.h"
#include "platform/gl/gl_render_device.h"
#include "platform/image/sdl_image_decoder.h"
#include "platform/publisher/local_publisher.h"
#include "platform/sdl/sdl_web_browser.h"
#include "platform/sdl/window.h"

#include <chrono>
#include <filesystem>
#include <malloc.h>

namespace app {
namespace {
/// The running program's own file. argv[0] is only a bare name when the program was started
/// from the PATH, as a desktop entry starts it.
std::filesystem::path ProgramFile(const std::string& argv0) {
    // With an error code the read reports a failure instead of throwing, and argv[0] is then used
    // as it stands.
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(argv0) : self;
}
} // namespace

struct GameHost::Parts {
    // In this order, so that the application (and the renderer it holds) ends while the window's
    // context is still current.
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<engine::Application> application;
    // Shared with the graphics module. Being declared last of the owners, this reference is
    // dropped first, so the device itself ends with the application.
    std::shared_ptr<engine::RenderDevice> renderer;
    // This and `graphics` are references handed out by the application, so they are good only as
    // long as it lives.
    engine::Input* input = nullptr;
    engine::GraphicsModule* graphics = nullptr;
};

GameHost::GameHost(std::unique_ptr<Parts> parts)
    : _parts(std::move(parts)) {}

// Defaulted here because Parts is complete only in this file, and the unique_ptr needs the
// complete type to delete it.
GameHost::~GameHost() = default;

std::unique_ptr<GameHost> GameHost::Start(const Settings& settings, std::string& error) {
    // Trimming the heap after every large free triples the software renderer's frame time.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    // Blocks under 32 MiB now come from the heap, where up to 256 MiB of free space is kept,
    // instead of getting mappings that go back to the system at each free.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);

    const Options& options = settings.options;
    const auto assets = engine::Assets::Locate(ProgramFile(settings.executable), CM_SOURCE_ASSETS);
    if (!assets) {
        error = "cannot find the game's assets (set CM_ASSETS to the assets folder)";
        return nullptr;
    }
    engine::Assets::SetRoot(*assets);
    try {
        // Only a ConfigError becomes the one-line error; other exceptions pass on to the caller.
        Drovi::Configs::LoadAllConfigs();
    } catch (const Drovi::Configs::ConfigError& e) {
        error = e.what();
        return nullptr;
    }
    // The option can switch debug mode on but not off, and the log follows the resulting state,
    // not the option.
    if (options.debug) Debug::SetEnabled(true);
    engine::Log::SetVerbose(Debug::Enabled());

    // Without --data-dir an empty path is passed. Open writes `error` itself, so returning null is
    // enough.
    auto data = engine::DataFolder::Open(options.dataDir.value_or(std::filesystem::path()), error);
    if (!data) return nullptr;
    // Shared, as the file store, the preferences and the publisher work on the same folder.
    auto files = std::make_shared<engine::DataFolder>(std::move(*data));

    auto parts = std::make_unique<Parts>();
    if (!settings.headless) {
        platform::InstallSignalHandlers();
        platform::WindowSettings windowSettings;
        if (options.size) windowSettings.size = engine::Vec2(options.size->first, options.size->second);
        parts->window = platform::Window::Open(windowSettings, error);
        if (!parts->window) return nullptr;
    }

    engine::ApplicationSettings appSettings;
    appSettings.version = CM_VERSION;
    // Without --seed the clock's tick count is the seed, so two starts differ.
    appSettings.seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    appSettings.fixedFrameTime = settings.fixedFrameTime;
    parts->application = std::make_unique<engine::Application>(appSettings);
    engine::Application& application = *parts->application;
    application.SetDevice<engine::FileStore>(files);
    application.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
    std::shared_ptr<engine::AudioDevice> audio = engine::SdlAudioDevice::Open();
    // Sound is optional: when no device opens, none is set and the start goes on.
    if (audio) application.SetDevice<engine::AudioDevice>(audio);
    application.SetDevice<engine::AudioDecoder>(std::make_shared<engine::OggDecoder>());
    application.SetDevice<engine::Haptics>(std::make_shared<engine::SdlHaptics>());
    application.SetDevice<engine::ImageDecoder>(std::make_shared<platform::SdlImageDecoder>());
    application.SetDevice<engine::WebBrowser>(std::make_shared<platform::SdlWebBrowser>());
    application.SetDevice<platform::Publisher>(std::make_shared<platform::LocalPublisher>(files));

    parts->input = &application.AddModule<engine::Input>();
    application.AddModule<engine::PhysicsWorld>();
    application.AddModule<engine::Navigation>();
    application.AddModule<engine::AnimationSystem>();
    application.AddModule<engine::UiModule>();
    if (!settings.headless) {
        try {
            // Made after the window is open, since the device needs the window's OpenGL context.
            parts->renderer = std::make_shared<engine::GlRenderDevice>();
        } catch (const engine::GlUnavailable& e) {
            error = e.what();
            return nullptr;
        }
    }
    // The module is added when headless too, with a null renderer.
    parts->graphics = &application.AddModule<engine::GraphicsModule>(parts->renderer);
    // With a window the size is its drawable area. Headless, --size takes its place and goes to
    // the input as well; with neither, no size is set here.
    if (parts->window) {
        parts->graphics->SetScreenSize(parts->window->DrawableSize());
    } else if (options.size) {
        const engine::Vec2 size(options.size->first, options.size->second);
        parts->graphics->SetScreenSize(size);
        parts->input->SetScreenSize(size);
    }
    application.AddModule<engine::AudioSystem>();
    if (settings.beforeStart) settings.beforeStart(application);
    try {
        content::StartGame(application);
    } catch (const Drovi::Configs::ConfigError& e) {
        error = e.what();
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<GameHost>(new GameHost(std::move(parts)));
}

// The three references need no null check: Start builds a host only once application, graphics and
// input are set.
engine::Application& GameHost::App() const { return *_parts->application; }
engine::GraphicsModule& GameHost::Graphics() const { return *_parts->graphics; }
engine::Input& GameHost::Input() const { return *_parts->input; }
platform::Window* GameHost::Window() const { return _parts->window.get(); }
const std::shared_ptr<engine::RenderDevice>& GameHost::Renderer() const { return _parts->renderer; }

// The size is read again on each call, so a resized window reaches the graphics module before the
// next frame is drawn. Headless, the size from Start stays.
void GameHost::Pump() {
    if (!_parts->window) return;
    _parts->window->Pump(*_parts->application, *_parts->input);
    _parts->graphics->SetScreenSize(_parts->window->DrawableSize());
}

void GameHost::Present() {
    if (_parts->window) _parts->window->Present();
}

void GameHost::Frame(float seconds) {
    Pump();
    _parts->application->Frame(seconds);
    Present();
}

} // namespace app
