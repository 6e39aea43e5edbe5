/*
 * Reads the command line with CLI11 into local variables, then copies what was really given into
 * Options, so that an absent option stays empty. Nothing is printed here: text and exit code go
 * back in the result, and `options` is set only on success. Help and version leave the exit code
 * 0, errors make it 2.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace app {

ParseResult ParseOptions(const std::vector<std::string>& args, const std::string& version) {
    CLI::App cli{"Corner Market: stock a small supermarket, set prices and work the till, one day at a time.",
                 "corner-market"};
    std::string dataDir;
    std::string size;
    std::uint64_t seed = 0;
    bool debug = false;
    cli.add_option("--data-dir", dataDir, "Folder for the saved game and preferences")->type_name("DIR");
    cli.add_option("--size", size, "Window size in points, e.g. 540x1170")->type_name("WxH");
    cli.add_option("--seed", seed, "Seed for the random numbers, so that a run can be repeated")->type_name("N");
    cli.add_flag("--debug", debug, "Debug mode: every log line is written");
    cli.set_version_flag("--version", version);

    ParseResult result;
    try {
        // CLI11 takes a vector of arguments last first, which puts the program name at the back:
        // {"corner-market", "--seed", "7"} becomes {"7", "--seed"}.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        if (!reversed.empty()) reversed.pop_back(); // the program name
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.message = "corner-market " + version;
        return result;
    } catch (const CLI::ParseError& e) {
        result.message = std::string("corner-market: ") + e.what() + " (try --help)";
        result.exitCode = 2;
        return result;
    }

    Options options;
    options.debug = debug;
    if (!dataDir.empty()) options.dataDir = std::filesystem::path(dataDir);
    // Counting the option tells `--seed 0` from no seed at all.
    if (cli.count("--seed") > 0) options.seed = seed;
    if (!size.empty()) {
        // The whole text must match, and at most five digits keep std::stoi in range. "99x500"
        // matches but is turned down for its width.
        static const std::regex pattern(R"((\d{2,5})[xX](\d{2,5}))");
        std::smatch m;
        if (!std::regex_match(size, m, pattern) || std::stoi(m[1]) < 120 || std::stoi(m[2]) < 120) {
            result.message = "corner-market: --size wants WIDTHxHEIGHT of at least 120x120, such as 540x1170";
            result.exitCode = 2;
            return result;
        }
        options.size = std::make_pair(std::stoi(m[1]), std::stoi(m[2]));
    }
    result.options = options;
    return result;
}

} // namespace app
