#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for.
struct Options {
    std::optional<std::filesystem::path> dataDir; ///< --data-dir DIR
    std::optional<std::pair<int, int>> size;      ///< --size WxH, in screen points
    std::optional<std::uint64_t> seed;            ///< --seed N
    bool debug = false;                           ///< --debug
};

/// The outcome of reading the command line: options to run with, or text to print and an exit code.
struct ParseResult {
    std::optional<Options> options;
    std::string message; ///< Help, version, or a one-line error.
    int exitCode = 0;
};

ParseResult ParseOptions(const std::vector<std::string>& args, const std::string& version);

} // namespace app
