#include "game/framework/utils/debug.h"

#include "engine/core/log.h"
#include "game/framework/configs/game_config.h"

#include <optional>

namespace {
std::optional<bool> enabledOverride;

void Tell(const Debug::Listener& listener, const std::string& text) {
    if (listener) listener(text);
}
} // namespace

bool Debug::Enabled() {
    if (enabledOverride) return *enabledOverride;
    const GameConfig* config = Drovi::Configs::Configs::Get<GameConfig>();
    return config && config->IsDebug;
}

void Debug::SetEnabled(bool enabled) { enabledOverride = enabled; }

void Debug::Reset() {
    OnLog = nullptr;
    OnWarning = nullptr;
    OnError = nullptr;
    OnException = nullptr;
    enabledOverride.reset();
}

void Debug::Log(std::string_view message) {
    if (!Enabled()) return;
    const std::string text = engine::Format("Log: {0}", message);
    engine::Log::Write(engine::LogLevel::Info, text);
    Tell(OnLog, text);
}

void Debug::LogWarning(std::string_view message) {
    if (!Enabled()) return;
    const std::string text = engine::Format("Warning: {0}", message);
    engine::Log::Write(engine::LogLevel::Warning, text);
    Tell(OnWarning, text);
}

void Debug::LogError(std::string_view message) {
    const std::string text = engine::Format("Error: {0}", message);
    engine::Log::Write(engine::LogLevel::Error, text);
    Tell(OnError, text);
}

void Debug::LogException(const std::exception& exception) {
    const std::string text = std::string("Exception: ") + exception.what();
    engine::Log::Write(engine::LogLevel::Error, text);
    Tell(OnException, text);
}

std::string ColorLog::Colored(std::string_view message, engine::Color color) {
    auto byte = [](float channel) { return static_cast<int>(channel * 255.0f); };
    return engine::Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", byte(color.r), byte(color.g), byte(color.b),
                          message);
}

void ColorLog::Log(std::string_view message, engine::Color color) { Debug::Log(Colored(message, color)); }
