#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Lines go to standard error and to an optional sink that tests and the debug
/// console install; the sink sees every line whatever the verbosity.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// Installs a sink and returns the previous one.
    static Sink SetSink(Sink sink);

    /// Hears an exception that ended a hook or a routine: its message and the frames of the code
    /// that caught it. It takes the place of the plain line, which it may write with `WriteException`.
    using ExceptionSink = std::function<void(std::string_view message, std::string_view stack)>;
    /// Logs an exception that was caught: to the exception sink if one is installed, otherwise as
    /// the error line "Exception: " and the message.
    static void Exception(std::string_view message, std::string_view stack);
    /// Writes the error line "Exception: " and the message, as an exception is logged by default.
    static void WriteException(std::string_view message);
    /// Installs an exception sink and returns the previous one.
    static ExceptionSink SetExceptionSink(ExceptionSink sink);
    /// The frames of the calling code, innermost first, one a line ("  at " and the function, or the
    /// module and the offset into it where the function's name is not exported).
    static std::string Stack();
    /// Whether info lines reach standard error (errors and warnings always do).
    static void SetVerbose(bool verbose);
    /// Silences standard error entirely (the sink still hears everything).
    static void SetQuiet(bool quiet);
};

} // namespace engine
