/*
 * Feeds argument lists to the option parser and checks three outcomes: filled options, a message
 * with exit code 0, and a one-line message with a non-zero code.
 */
#include "app/options.h"

#include <gtest/gtest.h>

using app::ParseOptions;

namespace {
app::ParseResult Parse(std::vector<std::string> args) {
    // Takes the slot of argv[0], so the cases list real arguments alone.
    args.insert(args.begin(), "corner-market");
    return ParseOptions(args, "1.2.3");
}
} // namespace

TEST(Options, ReadsEveryOption) {
    const auto r = Parse({"--data-dir", "/tmp/x", "--size", "540x1170", "--seed", "42", "--debug"});
    // Stops the test here on failure, since the lines below dereference the options.
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(r.options->size, std::make_pair(540, 1170));
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_TRUE(r.options->debug);
    // No arguments is a valid call: seed and size stay empty.
    const auto plain = Parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->seed);
    EXPECT_FALSE(plain.options->size);
}

TEST(Options, HelpAndVersionPrintAndExitCleanly) {
    const auto help = Parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--data-dir"), std::string::npos);
    const auto version = Parse({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.message, "corner-market 1.2.3");
}

TEST(Options, BadInputGivesOneLineAndAnError) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--size", "big"}, {"--size", "10x10"}, {"--seed", "minus"}, {"--data-dir"}};
    for (const auto& args : cases) {
        const auto r = Parse(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_NE(r.exitCode, 0) << args[0];
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        // Searching backwards from position 0 can match at index 0 alone, which makes this a
        // prefix test.
        EXPECT_EQ(r.message.rfind("corner-market: ", 0), 0u) << r.message;
    }
}
