#include "app/run.h"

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
#include "platform/gl/headless_gl_context.h"
#include "platform/image/sdl_image_decoder.h"
#include "platform/publisher/local_publisher.h"
#include "platform/sdl/sdl_web_browser.h"
#include "platform/sdl/window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>

namespace app {

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "corner-market: %s\n", line.c_str());
    return 1;
}

} // namespace

int Run(const Options& options, const std::string& executable) {
    // Trimming the heap after every large free triples the software renderer's frame time.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);

    const auto assets = engine::Assets::Locate(executable, CM_SOURCE_ASSETS);
    if (!assets) return Fail("cannot find the game's assets (set CM_ASSETS to the assets folder)");
    engine::Assets::SetRoot(*assets);
    try {
        Drovi::Configs::LoadAllConfigs();
    } catch (const Drovi::Configs::ConfigError& e) {
        return Fail(e.what());
    }
    if (options.debug) Debug::SetEnabled(true);
    engine::Log::SetVerbose(Debug::Enabled());

    std::string error;
    auto data = engine::DataFolder::Open(options.dataDir.value_or(std::filesystem::path()), error);
    if (!data) return Fail(error);
    auto files = std::make_shared<engine::DataFolder>(std::move(*data));

    platform::InstallSignalHandlers();
    platform::WindowSettings windowSettings;
    if (options.size) windowSettings.size = engine::Vec2(options.size->first, options.size->second);
    auto window = platform::Window::Open(windowSettings, error);
    if (!window) return Fail(error);

    engine::ApplicationSettings settings;
    settings.version = CM_VERSION;
    settings.seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Application application(settings);
    application.SetDevice<engine::FileStore>(files);
    application.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
    std::shared_ptr<engine::AudioDevice> audio = engine::SdlAudioDevice::Open();
    if (audio) application.SetDevice<engine::AudioDevice>(audio);
    application.SetDevice<engine::AudioDecoder>(std::make_shared<engine::OggDecoder>());
    application.SetDevice<engine::Haptics>(std::make_shared<engine::SdlHaptics>());
    application.SetDevice<engine::ImageDecoder>(std::make_shared<platform::SdlImageDecoder>());
    application.SetDevice<engine::WebBrowser>(std::make_shared<platform::SdlWebBrowser>());
    application.SetDevice<platform::Publisher>(std::make_shared<platform::LocalPublisher>(files));

    auto& input = application.AddModule<engine::Input>();
    application.AddModule<engine::PhysicsWorld>();
    application.AddModule<engine::Navigation>();
    application.AddModule<engine::AnimationSystem>();
    application.AddModule<engine::UiModule>();
    std::shared_ptr<engine::RenderDevice> renderer;
    try {
        renderer = std::make_shared<engine::GlRenderDevice>();
    } catch (const engine::GlUnavailable& e) {
        return Fail(e.what());
    }
    auto& graphics = application.AddModule<engine::GraphicsModule>(renderer);
    application.AddModule<engine::AudioSystem>();
    content::StartGame(application);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!application.QuitRequested()) {
        window->Pump(application, input);
        graphics.SetScreenSize(window->DrawableSize());
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        application.Frame(dt);
        window->Present();
    }
    return 0;
}

} // namespace app
