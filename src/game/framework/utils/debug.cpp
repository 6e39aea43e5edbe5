/*
 * Puts a prefix on each message, writes it to the engine's log and then hands the same text to the
 * listener for its kind. Information and warnings first pass Enabled, where an override wins over
 * the configuration. LogHandler::Install puts a handler in front of the engine's current sinks and
 * chains to them. Listeners and the override are static state that Reset clears, while installed
 * sinks stay.
 */
#include "game/framework/utils/debug.h"

#include "engine/core/log.h"
#include "game/framework/configs/game_config.h"

#include <memory>
#include <optional>

namespace {
// Empty means that the configuration decides, which differs from false: false turns debug mode off
// even when the configuration has it on.
std::optional<bool> enabledOverride;
void Write(engine::LogLevel level, const std::string& text) { engine::Log::Write(level, text); }

void Tell(const Debug::Listener& listener, const std::string& text) {
    if (listener) listener(text);
}
} // namespace

bool Debug::Enabled() {
    if (enabledOverride) return *enabledOverride;
    const GameConfig* config = Drovi::Configs::Configs::Get<GameConfig>();
    // With no configuration available, debug mode counts as off.
    return config && config->IsDebug;
}

void Debug::Subscribe(Listener& callback, Listener listener) {
    if (!callback) {
        callback = std::move(listener);
        return;
    }
    // The earlier function is moved into a new one that calls it first, so three listeners nest as
    // ((A, B), C) and run in the order they were added.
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
    // This is a separate callback from Debug::OnException above. An installed handler tests it on
    // each exception, so it can be cleared while the sinks remain.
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
    // The cast cuts the fraction: 0.5 gives 127.5, then 127, written 7F. Channels are expected in
    // 0 to 1, as nothing clamps them.
    auto byte = [](float channel) { return static_cast<int>(channel * 255.0f); };
    return engine::Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", byte(color.r), byte(color.g), byte(color.b),
                          message);
}

void ColorLog::Log(std::string_view message, engine::Color color) { Debug::Log(Colored(message, color)); }

// The callback is static, so constructing a handler replaces it for every handler.
Debug::LogHandler::LogHandler(Listener onException) { OnException = std::move(onException); }

void Debug::LogHandler::Install(Listener onException) {
    // Both sink lambdas share ownership of the handler, which keeps it alive after this method
    // returns.
    auto handler = std::make_shared<LogHandler>(std::move(onException));
    // The old sinks are known only once the new ones are set, yet the handler needs its fallbacks
    // before that. These shared boxes are captured empty and filled by the SetSink and
    // SetExceptionSink calls below.
    auto previous = std::make_shared<engine::Log::Sink>();
    auto previousException = std::make_shared<engine::Log::ExceptionSink>();
    handler->_defaultLog = [previous](engine::LogLevel level, std::string_view text) {
        if (*previous) (*previous)(level, text);
    };
    handler->_defaultException = [previousException](std::string_view message, std::string_view stack) {
        if (*previousException) {
            (*previousException)(message, stack);
        } else {
            // With no earlier exception sink, only the message is written and the stack is left
            // out.
            engine::Log::WriteException(message);
        }
    };
    *previous = engine::Log::SetSink(
        [handler](engine::LogLevel level, std::string_view text) { handler->LogFormat(level, text); });
    *previousException = engine::Log::SetExceptionSink(
        [handler](std::string_view message, std::string_view stack) { handler->LogException(message, stack); });
}

std::string Debug::LogHandler::FullText(std::string_view message, std::string_view stack) {
    std::string text = "Exception: " + std::string(message);
    if (!stack.empty()) text += "\n" + std::string(stack);
    // Trailing line ends are cut: "boom" with the stack "a\nb\n" ends after b.
    while (text.ends_with('\n'))
        text.pop_back();
    return text;
}

void Debug::LogHandler::LogFormat(engine::LogLevel level, std::string_view text) const {
    if (_defaultLog) _defaultLog(level, text);
}

void Debug::LogHandler::LogException(std::string_view message, std::string_view stack) const {
    // The callback gets the joined text first; the earlier sink then gets message and stack still
    // apart.
    if (OnException) OnException(FullText(message, stack));
    if (_defaultException) _defaultException(message, stack);
}
