/*
 * Checks which command lines are accepted, the wording of each refusal and the values that come
 * out, and that the local time of a recorded run can be read back. The table of cases looks at the
 * error text alone; the separate tests below it look at the values. These assert Ok() before
 * reading options, so a refused line fails with its message and not with a row of wrong values.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/RunRecording.h"
#include "platform/base/testing/ParamName.h"

namespace tamblo {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string error;  // empty: parses
};

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, ParsesOrNamesTheProblem) {
    const Case& c = GetParam();
    const CommandLineResult r = ParseCommandLine(c.args);
    // The whole text is compared, so an accepted line must leave the error empty, and any change
    // of wording has to be made in the table too.
    EXPECT_EQ(r.error, c.error);
}

// Each case takes its test name from the name field, and gtest needs those to be unique within the
// suite. The two 29 February cases form a pair: 2028 is a leap year and parses, 2027 is not and is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineCases,
    ::testing::Values(
        Case{"Empty", {}, ""}, Case{"HeadlessFrames", {"--headless", "--frames", "60"}, ""},
        Case{"FramesWithoutValue", {"--frames"}, "--frames needs a value"},
        Case{"FramesNotANumber",
             {"--frames", "ten"},
             "--frames expects a number of frames above 0, got 'ten'"},
        Case{"FramesNegative", {"--frames", "-3"}, "--frames expects a number of frames above 0, got '-3'"},
        // 0 would read as no limit and run for ever.
        Case{"FramesZero", {"--frames", "0"}, "--frames expects a number of frames above 0, got '0'"},
        Case{"Seconds", {"--seconds", "2.5"}, ""},
        Case{"SecondsZero", {"--seconds", "0"}, "--seconds expects a number of seconds above 0, got '0'"},
        Case{"SecondsInfinite",
             {"--seconds", "inf"},
             "--seconds expects a number of seconds above 0, got 'inf'"},
        Case{"SizeWithoutHeight", {"--size", "540x"}, "--size expects WIDTHxHEIGHT in pixels, got '540x'"},
        Case{"AdsNeitherOnNorOff", {"--ads", "maybe"}, "--ads expects on or off, got 'maybe'"},
        Case{"SafeArea", {"--safe-area", "80,40"}, ""},
        Case{"LocalTime", {"--local-time", "2026-12-31T09:41"}, ""},
        Case{"LocalTimeWithSeconds", {"--local-time", "2028-02-29T23:59:59"}, ""},
        Case{"LocalTimeWithoutValue", {"--local-time"}, "--local-time needs a value"},
        Case{"LocalTimeNoSuchDay",
             {"--local-time", "2027-02-29T09:41"},
             "--local-time expects YYYY-MM-DDTHH:MM[:SS], got '2027-02-29T09:41'"},
        Case{"LocalTimeDateOnly",
             {"--local-time", "2026-12-31"},
             "--local-time expects YYYY-MM-DDTHH:MM[:SS], got '2026-12-31'"},
        Case{"UnknownOption", {"--bogus"}, "unknown option '--bogus'"}),
    [](const auto& p) { return tb::test::ParamName(p.param.name); });

TEST(CommandLine, ReadsEveryValue) {
    // The two switches without a value, --headless and --draw-every-frame, are each followed
    // directly by another option, so a switch that swallowed the next word would be noticed.
    const CommandLineResult r = ParseCommandLine(
        {"--headless",   "--frames",        "10",        "--seconds", "1.5",      "--scene",
         "Game_63",      "--data-dir",      "/tmp/d",    "--script",  "s.script", "--seed",
         "42",           "--size",          "1080x1920", "--ads",     "off",      "--safe-area",
         "80,40",        "--shots-dir",     "out",       "--record",  "r.script", "--draw-every-frame",
         "--local-time", "2026-12-31T09:41"});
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
    EXPECT_EQ(o.record, "r.script");
    EXPECT_TRUE(o.drawEveryFrame);
    // An ASSERT, since the lines below read through the optional.
    ASSERT_TRUE(o.localTime);
    EXPECT_EQ(o.localTime->tm_hour, 9);
    EXPECT_EQ(o.localTime->tm_min, 41);
}

// play.sh passes its own --seed and --local-time before the user's arguments, so the user's must
// win.
TEST(CommandLine, ALaterValueOfTheSameOptionWins) {
    const CommandLineResult r =
        ParseCommandLine({"--seed", "1", "--ads", "off", "--local-time", "2026-12-31T09:41", "--seed", "7",
                          "--ads", "on", "--local-time", "2027-01-01T18:05"});
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.options.seed, 7u);
    // The earlier "off" sets adsOff, so the later "on" has to clear it again, not merely leave it
    // alone.
    EXPECT_FALSE(r.options.adsOff);
    ASSERT_TRUE(r.options.localTime);
    // tm_year counts from 1900, so 2027 reads as 127.
    EXPECT_EQ(r.options.localTime->tm_year, 127);
    EXPECT_EQ(r.options.localTime->tm_hour, 18);
}

// A recording's header names the local time the run showed, in a form the command line takes back.
TEST(CommandLine, AReplayKeepsTheLocalTime) {
    const CommandLineResult r = ParseCommandLine({"--local-time", "2026-12-31T09:41"});
    ASSERT_TRUE(r.Ok()) << r.error;
    const std::string replay = ReplayOptions(r.options, 540, 960);
    const size_t at = replay.find("--local-time ");
    // Has to stop the test on failure: the offsets below mean nothing when the option is not
    // found.
    ASSERT_NE(at, std::string::npos) << replay;
    // 13 is the length of "--local-time " with its space. The value runs to the next space; if the
    // option came last, find would give npos and substr would stop at the end of the text.
    const std::string value = replay.substr(at + 13, replay.find(' ', at + 13) - at - 13);
    // The time went in without seconds and comes out with them; the parser takes both forms.
    EXPECT_EQ(value, "2026-12-31T09:41:00");
    const CommandLineResult back = ParseCommandLine({"--local-time", value});
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.options.localTime->tm_min, 41);
}

}  // namespace
}  // namespace tamblo
