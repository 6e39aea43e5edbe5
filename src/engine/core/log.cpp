/*
 * Sends log lines to standard error and to an installable sink, and describes the current call
 * stack. Every line goes through Write, which filters standard error but not the sink. Exception
 * prefers its own sink and otherwise falls back to WriteException, and so to Write. The sinks and
 * the two flags are process-wide state.
 */
#include "engine/core/log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace engine {
namespace {
// A static inside the function is built on first use, so logging works even while other globals
// are being initialised.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
Log::ExceptionSink& CurrentExceptionSink() {
    static Log::ExceptionSink sink;
    return sink;
}
bool verbose = false;
bool quiet = false;
} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // Quiet wins over verbose, and only info lines depend on verbose.
    if (!quiet && (level != LogLevel::Info || verbose)) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
    // A sink must not log unconditionally through this class, since each line would call it again.
    if (auto& sink = CurrentSink()) sink(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    // Callers can hand the returned sink back here to restore it; an empty one turns the sink off.
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::Exception(std::string_view message, std::string_view stack) {
    if (auto& sink = CurrentExceptionSink()) {
        sink(message, stack);
    } else {
        WriteException(message);
    }
}

void Log::WriteException(std::string_view message) { Write(LogLevel::Error, "Exception: " + std::string(message)); }

Log::ExceptionSink Log::SetExceptionSink(ExceptionSink sink) {
    auto previous = std::move(CurrentExceptionSink());
    CurrentExceptionSink() = std::move(sink);
    return previous;
}

std::string Log::Stack() {
    // This function's own frame takes one of the 48 entries, so at most 47 callers are listed.
    constexpr int MAX_FRAMES = 48;
    std::array<void*, MAX_FRAMES> frames{};
    const int count = backtrace(frames.data(), MAX_FRAMES);
    std::string stack;
    // The first frame is this function's own.
    for (int i = 1; i < count; ++i) {
        Dl_info info{};
        std::string frame;
        if (dladdr(frames[static_cast<std::size_t>(i)], &info) != 0 && info.dli_sname) {
            int status = 0;
            // __cxa_demangle returns malloc'ed memory, hence free as the deleter. Names it can't
            // decode, such as plain C ones, are shown raw.
            const std::unique_ptr<char, decltype(&std::free)> name(
                abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
            frame = status == 0 && name ? name.get() : info.dli_sname;
        } else if (info.dli_fname) {
            const std::string module = info.dli_fname;
            // The module's load address can change between runs but the offset doesn't; the line
            // reads like "libx.so+0x1a2b".
            const auto offset = reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(i)]) -
                                reinterpret_cast<std::uintptr_t>(info.dli_fbase);
            std::array<char, 24> hex{};
            std::snprintf(hex.data(), hex.size(), "0x%zx", static_cast<std::size_t>(offset));
            frame = module.substr(module.find_last_of('/') + 1) + "+" + hex.data();
        } else {
            frame = "?";
        }
        stack += "  at " + frame + "\n";
    }
    return stack;
}

void Log::SetVerbose(bool value) { verbose = value; }
void Log::SetQuiet(bool value) { quiet = value; }

} // namespace engine
