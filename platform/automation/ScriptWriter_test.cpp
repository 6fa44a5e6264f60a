/*
 * Checks the writer against the real parser by going round the loop: parse a line, format the
 * step, parse the result and compare the two steps. The first test does this for single steps and
 * for awkward floats. The second builds a script from several sources and compares the whole text,
 * headings and `;` joins included.
 */
#include "platform/automation/ScriptWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/automation/ScriptParser.h"

namespace tb {
namespace {

// Expects exactly one step from the line. The check does not stop the test, so a line that gives
// no steps yields a default step instead of an index past the end.
ScriptStep ParseLine(const std::string& line) {
    const ScriptParseResult parsed = ParseScript(line, "t.script");
    EXPECT_TRUE(parsed.Ok() && parsed.steps.size() == 1) << line;
    return parsed.steps.empty() ? ScriptStep{} : parsed.steps[0];
}

// Compares the fields that a command can carry. The line, file and sameFrame fields are left out,
// since FormatStep does not write them.
void ExpectSameStep(const ScriptStep& a, const ScriptStep& b, const std::string& line) {
    EXPECT_EQ(a.command, b.command) << line;
    EXPECT_EQ(a.seconds, b.seconds) << line;
    EXPECT_EQ(a.frames, b.frames) << line;
    EXPECT_EQ(a.position.x, b.position.x) << line;
    EXPECT_EQ(a.position.y, b.position.y) << line;
    EXPECT_EQ(a.fingerId, b.fingerId) << line;
    EXPECT_EQ(a.phase, b.phase) << line;
    EXPECT_EQ(a.text, b.text) << line;
    EXPECT_EQ(a.on, b.on) << line;
    EXPECT_EQ(a.key, b.key) << line;
    EXPECT_EQ(a.acceleration.x, b.acceleration.x) << line;
    EXPECT_EQ(a.acceleration.y, b.acceleration.y) << line;
    EXPECT_EQ(a.acceleration.z, b.acceleration.z) << line;
    EXPECT_EQ(a.to.x, b.to.x) << line;
    EXPECT_EQ(a.to.y, b.to.y) << line;
    EXPECT_EQ(a.button, b.button) << line;
}

// Every command, written as the parser's own canonical line: written back, it reads the same.
TEST(ScriptWriter, EveryStepIsWrittenAsALineThatParsesBackToIt) {
    const char* lines[] = {
        "wait 0.4",
        "wait 1.7",
        "frames 0",
        "frames 12",
        "down 490 470",
        "move 10.25 -3.5",
        "up 238 443",
        "tap 270 480",
        "touch 0 began 150 520",
        "touch 1 moved 1 2",
        "touch 3 stationary 0 0",
        "touch 0 ended 150 520",
        "touch 2 cancelled 7 8",
        "click BootMgr/ViewMgr/PlayView/SafeArea/ButtonHome",
        "click Canvas/A button with spaces",
        "launch Game_63",
        "focus on",
        "focus off",
        "pause on",
        "pause off",
        "screenshot 41-Game_82-star.png",
        "dump out/scene tree.json",
        "quit",
        "tilt 0.1 -1 1e-05",
        "swipe 1 2 3 4 0.25 1",
        "shake 1.5",
        "wheel 0 -3",
        "button 2 up 5 6",
        "mousetouch on",
        "ads off",
        "ads on",
        "tour",
        "tour Game_63",
    };
    for (const std::string line : lines) {
        const ScriptStep step = ParseLine(line);
        // Comparing text as well as steps pins the exact spelling, which a parser that accepts
        // several forms would not.
        EXPECT_EQ(FormatStep(step), line);
        ExpectSameStep(ParseLine(FormatStep(step)), step, line);
    }
    // Keys print under the names the parser takes, whatever case they were typed in.
    const ScriptStep key = ParseLine("KEY LeftControl DOWN");
    ExpectSameStep(ParseLine(FormatStep(key)), key, FormatStep(key));
    // The parser takes "accel" as another word for tilt; the writer has one keyword for both.
    EXPECT_EQ(FormatStep(ParseLine("accel 0 -1 0")), "tilt 0 -1 0");

    // Floats keep every bit, so a recorded position replays exactly.
    for (float value : {0.1f, 1.0f / 3.0f, -0.0f, 539.999f, 1e-38f, 3.4e38f, 7.0e-45f}) {
        const ScriptStep tilt{.command = ScriptCommand::Tilt, .acceleration = {value, -value, value * 0.5f}};
        ExpectSameStep(ParseLine(FormatStep(tilt)), tilt, FormatStep(tilt));
        // Negative zero equals zero under EXPECT_EQ, so a lost sign needs its own check.
        EXPECT_EQ(std::signbit(ParseLine(FormatStep(tilt)).acceleration.x), std::signbit(value));
    }
}

TEST(ScriptWriter, AScriptNamesTheSourceOfEachRunOfSteps) {
    Script script{"tour.script", {ParseLine("ads off"), ParseLine("launch Game_63")}};
    ScriptStep fromBlock = ParseLine("wait 1.7");
    // A source of its own makes the writer put a heading before this step, and another when the
    // script's own steps resume.
    fromBlock.file = "Game_63 tour block";
    script.steps.push_back(fromBlock);
    // The second and third of these steps are marked sameFrame, so all three come out on one line.
    for (const ScriptStep& step : ParseScript("touch 0 began 1 2; touch 1 began 3 4; click A/B", "t").steps)
        script.steps.push_back(step);
    script.steps.push_back(ParseLine("quit"));
    EXPECT_EQ(FormatScript(script),
              "# tour.script\nads off\nlaunch Game_63\n# Game_63 tour block\nwait 1.7\n# tour.script\n"
              "touch 0 began 1 2; touch 1 began 3 4; click A/B\nquit\n");
}

}  // namespace
}  // namespace tb
