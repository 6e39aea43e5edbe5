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
    /// Whether info lines reach standard error (errors and warnings always do).
    static void SetVerbose(bool verbose);
    /// Silences standard error entirely (the sink still hears everything).
    static void SetQuiet(bool quiet);
};

} // namespace engine
