#pragma once

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The game's log. Information and warnings are written only in debug mode; errors and
/// exceptions always. Every written line also goes to the matching callback (the debug console).
class Debug {
public:
    using Listener = std::function<void(const std::string&)>;
    static inline Listener OnLog;
    static inline Listener OnWarning;
    static inline Listener OnError;
    static inline Listener OnException;

    /// Adds a listener to one of the callbacks, after those already there.
    static void Subscribe(Listener& callback, Listener listener);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    template <class... A> static void LogFormat(std::string_view format, const A&... args) {
        if (Enabled()) Log(engine::Format(format, args...));
    }

    /// Whether debug mode is on (the game configuration's flag, or as set by tests and tools).
    static bool Enabled();
    /// Overrides the game configuration's flag for the rest of the run.
    static void SetEnabled(bool enabled);
    /// Forgets the callbacks and the override (when the application ends).
    static void Reset();

    /// Passes every exception that reaches the engine's log (an exception that ended a hook or a
    /// routine) to a callback, as its full text: "Exception: " and its message on the first line,
    /// then the frames of the code that caught it. Every line and exception is then handed on to the
    /// log handler that was current when it was made. Installed with `Install`.
    class LogHandler {
    public:
        explicit LogHandler(Listener onException);
        /// Makes this handler the engine's log and exception sink; it stays for the rest of the run.
        static void Install(Listener onException);
        static inline Listener OnException;

        void LogFormat(engine::LogLevel level, std::string_view text) const;
        void LogException(std::string_view message, std::string_view stack) const;
        /// "Exception: " and the message, then the stack's lines.
        [[nodiscard]] static std::string FullText(std::string_view message, std::string_view stack);

    private:
        engine::Log::Sink _defaultLog;
        engine::Log::ExceptionSink _defaultException;
    };
};

/// A coloured information line.
class ColorLog {
public:
    /// Writes "<color=#RRGGBB>message</color>", each channel times 255 cut to a whole byte.
    static void Log(std::string_view message, engine::Color color);
    static std::string Colored(std::string_view message, engine::Color color);
};
