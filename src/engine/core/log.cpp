#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool verbose = false;
bool quiet = false;
} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    if (!quiet && (level != LogLevel::Info || verbose)) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    if (auto& sink = CurrentSink()) sink(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetVerbose(bool value) { verbose = value; }
void Log::SetQuiet(bool value) { quiet = value; }

} // namespace engine
