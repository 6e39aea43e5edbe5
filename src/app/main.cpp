/*
 * Parses the command line and runs the game with the result, or prints the parser's text: help and
 * version to stdout, errors to stderr.
 */
#include "app/options.h"
#include "app/run.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    const app::ParseResult parsed = app::ParseOptions(args, CM_VERSION);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    return app::Run(*parsed.options, args.front());
}
