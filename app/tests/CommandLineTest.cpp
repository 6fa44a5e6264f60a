/*
 * Checks ParseCommandLine in two ways. A table of argument lists shows which lines are accepted
 * and which are refused, and with what message; one long line then shows that the values land in
 * the right fields.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace tamblo {
namespace {

struct Case {
    std::vector<std::string> args;
    std::string error;  // empty: parses
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

// An empty expected error stands for success, so one comparison covers both outcomes. The match is
// exact: rewording a message in the parser breaks its row in the table.
TEST_P(CommandLineCases, ParsesOrNamesTheProblem) {
    const Case& c = GetParam();
    const CommandLineResult r = ParseCommandLine(c.args);
    EXPECT_EQ(r.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineCases,
    ::testing::Values(Case{{}, ""}, Case{{"--headless", "--frames", "60"}, ""},
                      Case{{"--frames"}, "--frames needs a value"},
                      Case{{"--frames", "ten"}, "--frames expects a whole number of frames, got 'ten'"},
                      Case{{"--frames", "-3"}, "--frames expects a whole number of frames, got '-3'"},
                      Case{{"--seconds", "2.5"}, ""},
                      Case{{"--size", "540x"}, "--size expects WIDTHxHEIGHT in pixels, got '540x'"},
                      Case{{"--ads", "maybe"}, "--ads expects on or off, got 'maybe'"},
                      Case{{"--safe-area", "80,40"}, ""}, Case{{"--bogus"}, "unknown option '--bogus'"}));

// The assertion on Ok stops the test at a parse error and prints it, before any option is read.
// Some values change form on the way: 1080x1920 splits into width and height, and `--ads off`
// becomes adsOff = true.
TEST(CommandLine, ReadsEveryValue) {
    const CommandLineResult r = ParseCommandLine({"--headless", "--frames", "10", "--seconds", "1.5", "--scene",
                                                  "Game_63", "--data-dir", "/tmp/d", "--script", "s.script",
                                                  "--seed", "42", "--size", "1080x1920", "--ads", "off",
                                                  "--safe-area", "80,40", "--shots-dir", "out"});
    ASSERT_TRUE(r.Ok()) << r.error;
    const CommandLine& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_DOUBLE_EQ(o.seconds, 1.5);
    EXPECT_EQ(o.scene, "Game_63");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.script, "s.script");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 1920);
    EXPECT_TRUE(o.adsOff);
    EXPECT_EQ(o.safeArea, std::make_pair(80, 40));
    EXPECT_EQ(o.shotsDir, "out");
}

}  // namespace
}  // namespace tamblo
