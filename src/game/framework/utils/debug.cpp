#include "game/framework/utils/debug.h"

#include "engine/core/log.h"
#include "game/framework/configs/game_config.h"

#include <memory>
#include <optional>

namespace {
std::optional<bool> enabledOverride;
/// While the facade writes its own line, the log handler does not take it for the engine's.
bool writing = false;

void Write(engine::LogLevel level, const std::string& text) {
    writing = true;
    engine::Log::Write(level, text);
    writing = false;
}

void Tell(const Debug::Listener& listener, const std::string& text) {
    if (listener) listener(text);
}
} // namespace

bool Debug::Enabled() {
    if (enabledOverride) return *enabledOverride;
    const GameConfig* config = Drovi::Configs::Configs::Get<GameConfig>();
    return config && config->IsDebug;
}

void Debug::Subscribe(Listener& callback, Listener listener) {
    if (!callback) {
        callback = std::move(listener);
        return;
    }
    callback = [before = std::move(callback), listener = std::move(listener)](const std::string& text) {
        before(text);
        listener(text);
    };
}

void Debug::SetEnabled(bool enabled) { enabledOverride = enabled; }

void Debug::Reset() {
    OnLog = nullptr;
    OnWarning = nullptr;
    OnError = nullptr;
    OnException = nullptr;
    enabledOverride.reset();
    LogHandler::OnException = nullptr;
}

void Debug::Log(std::string_view message) {
    if (!Enabled()) return;
    const std::string text = engine::Format("Log: {0}", message);
    Write(engine::LogLevel::Info, text);
    Tell(OnLog, text);
}

void Debug::LogWarning(std::string_view message) {
    if (!Enabled()) return;
    const std::string text = engine::Format("Warning: {0}", message);
    Write(engine::LogLevel::Warning, text);
    Tell(OnWarning, text);
}

void Debug::LogError(std::string_view message) {
    const std::string text = engine::Format("Error: {0}", message);
    Write(engine::LogLevel::Error, text);
    Tell(OnError, text);
}

void Debug::LogException(const std::exception& exception) {
    const std::string text = std::string("Exception: ") + exception.what();
    Write(engine::LogLevel::Error, text);
    Tell(OnException, text);
}

std::string ColorLog::Colored(std::string_view message, engine::Color color) {
    auto byte = [](float channel) { return static_cast<int>(channel * 255.0f); };
    return engine::Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", byte(color.r), byte(color.g), byte(color.b),
                          message);
}

void ColorLog::Log(std::string_view message, engine::Color color) { Debug::Log(Colored(message, color)); }

Debug::LogHandler::LogHandler(Listener onException) { OnException = std::move(onException); }

void Debug::LogHandler::Install(Listener onException) {
    auto handler = std::make_shared<LogHandler>(std::move(onException));
    auto previous = std::make_shared<engine::Log::Sink>();
    handler->_defaultLog = [previous](engine::LogLevel level, std::string_view text) {
        if (*previous) (*previous)(level, text);
    };
    *previous = engine::Log::SetSink(
        [handler](engine::LogLevel level, std::string_view text) { handler->LogFormat(level, text); });
}

void Debug::LogHandler::LogFormat(engine::LogLevel level, std::string_view text) const {
    constexpr std::string_view prefix = "Exception: ";
    if (!writing && level == engine::LogLevel::Error && text.starts_with(prefix) && OnException) {
        OnException(std::string(text));
    }
    if (_defaultLog) _defaultLog(level, text);
}
