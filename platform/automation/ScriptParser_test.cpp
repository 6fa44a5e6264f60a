/*
 * Pins down the script grammar through both ways in, text in memory and a file on disk, by
 * comparing the steps and messages that come back. Single lines that must parse go through one
 * helper, which hands back the step for field checks; lines that must fail sit in tables beside
 * their message, and those loops also check that a rejected line leaves no step. Messages are
 * compared as whole strings, so rewording one in the parser means changing its row here. The tests
 * share no state, and only the last one touches the disk, in a temporary folder of its own.
 */
#include "platform/automation/ScriptParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tb {
namespace {

// Checks that the line gave exactly one step and no error, then returns that step. The checks are
// EXPECT because gtest's ASSERT macros can only be used in functions returning void; so after a
// failure the code goes on, and a default step stands in where indexing the empty list would be
// undefined.
ScriptStep ParseOne(const std::string& line) {
    const ScriptParseResult result = ParseScript(line, "t.script");
    EXPECT_TRUE(result.Ok()) << line << ": " << (result.errors.empty() ? "" : result.errors[0].ToString());
    EXPECT_EQ(result.steps.size(), 1u) << line;
    return result.steps.empty() ? ScriptStep{} : result.steps[0];
}

TEST(ScriptParser, GoodLines) {
    ScriptStep step = ParseOne("wait 1.5");
    EXPECT_EQ(step.command, ScriptCommand::Wait);
    EXPECT_DOUBLE_EQ(step.seconds, 1.5);

    step = ParseOne("frames 12");
    EXPECT_EQ(step.command, ScriptCommand::Frames);
    EXPECT_EQ(step.frames, 12);
    // Zero is the lowest value accepted here; the table of bad lines holds the negative side,
    // `frames -2` and `wait -1`.
    EXPECT_EQ(ParseOne("frames 0").frames, 0);
    EXPECT_DOUBLE_EQ(ParseOne("wait 0").seconds, 0.0);

    // The rows spell the same point, so one set of checks serves them all. The last row mixes
    // leading spaces, a tab, upper case and a trailing comment, none of which may change the
    // result.
    const struct {
        const char* line;
        ScriptCommand command;
    } pointerLines[] = {
        {"down 10 20.5", ScriptCommand::Down},
        {"move 10 20.5", ScriptCommand::Move},
        {"up 10 20.5", ScriptCommand::Up},
        {"  TAP\t10   20.5  # tabs, case and a comment", ScriptCommand::Tap},
    };
    for (const auto& pointer : pointerLines) {
        step = ParseOne(pointer.line);
        EXPECT_EQ(step.command, pointer.command) << pointer.line;
        EXPECT_FLOAT_EQ(step.position.x, 10.0f) << pointer.line;
        EXPECT_FLOAT_EQ(step.position.y, 20.5f) << pointer.line;
    }

    // Both spellings of the cancelled phase give the same value, though usage messages list only
    // the one with a double l. The capital in the last row shows that phase words ignore case too.
    const struct {
        const char* word;
        TouchPhase phase;
    } phases[] = {{"began", TouchPhase::Began},           {"moved", TouchPhase::Moved},
                  {"stationary", TouchPhase::Stationary}, {"ended", TouchPhase::Ended},
                  {"cancelled", TouchPhase::Canceled},    {"Canceled", TouchPhase::Canceled}};
    for (const auto& phase : phases) {
        // Coordinates may be negative and may use an exponent: `5e2` must come out as 500.
        step = ParseOne(std::string("touch 3 ") + phase.word + " -4 5e2");
        EXPECT_EQ(step.command, ScriptCommand::Touch);
        EXPECT_EQ(step.fingerId, 3);
        EXPECT_EQ(step.phase, phase.phase) << phase.word;
        EXPECT_FLOAT_EQ(step.position.x, -4.0f);
        EXPECT_FLOAT_EQ(step.position.y, 500.0f);
    }

    // The blanks on either side of the path and the comment are dropped, while the space inside
    // "Start View" stays.
    step = ParseOne("click   Canvas/Start View/ButtonPlay   # the big one");
    EXPECT_EQ(step.command, ScriptCommand::Click);
    EXPECT_EQ(step.text, "Canvas/Start View/ButtonPlay");
    EXPECT_EQ(ParseOne("launch Game_63").text, "Game_63");
    EXPECT_EQ(ParseOne("screenshot shots/home 1.png").text, "shots/home 1.png");
    EXPECT_EQ(ParseOne("dump tree.json").command, ScriptCommand::Dump);

    EXPECT_TRUE(ParseOne("focus on").on);
    EXPECT_FALSE(ParseOne("focus OFF").on);
    step = ParseOne("pause on");
    EXPECT_EQ(step.command, ScriptCommand::Pause);
    EXPECT_TRUE(step.on);
    EXPECT_EQ(ParseOne("quit").command, ScriptCommand::Quit);
    // The scene name is optional: a bare `tour` leaves the text empty, and a given name keeps its
    // case even when the command is in capitals.
    EXPECT_EQ(ParseOne("tour").command, ScriptCommand::Tour);
    EXPECT_EQ(ParseOne("tour").text, "");
    EXPECT_EQ(ParseOne("TOUR Game_63").text, "Game_63");
    step = ParseOne("ads off");
    EXPECT_EQ(step.command, ScriptCommand::Ads);
    EXPECT_FALSE(step.on);

    // Key names ignore case as commands do, and `on` carries the direction: true for down, false
    // for up.
    step = ParseOne("key leftcontrol down");
    EXPECT_EQ(step.command, ScriptCommand::Key);
    EXPECT_EQ(step.key, KeyCode::LeftControl);
    EXPECT_TRUE(step.on);
    EXPECT_FALSE(ParseOne("key Space up").on);

    // The older word gives the same command as the new one, so code that runs steps has one case
    // to handle. Only error messages keep the word as it was typed.
    for (const char* line : {"tilt 0.5 -1 0.25", "accel 0.5 -1 0.25"}) {
        step = ParseOne(line);
        EXPECT_EQ(step.command, ScriptCommand::Tilt) << line;
        EXPECT_EQ(step.acceleration, Vector3(0.5f, -1.0f, 0.25f)) << line;
    }

    // The start goes into `position` and the end into `to`. With five numbers the finger is 0; a
    // sixth one, as in the next swipe, picks the finger.
    step = ParseOne("swipe 10 20 300 40.5 0.25");
    EXPECT_EQ(step.command, ScriptCommand::Swipe);
    EXPECT_EQ(step.position, Vector2(10.0f, 20.0f));
    EXPECT_EQ(step.to, Vector2(300.0f, 40.5f));
    EXPECT_DOUBLE_EQ(step.seconds, 0.25);
    EXPECT_EQ(step.fingerId, 0);
    EXPECT_EQ(ParseOne("swipe 1 2 3 4 1 2").fingerId, 2);
    step = ParseOne("shake 0.5");
    EXPECT_EQ(step.command, ScriptCommand::Shake);
    EXPECT_DOUBLE_EQ(step.seconds, 0.5);
    // A wheel step has no field of its own for the scroll amount: it travels in `position`, so
    // that is a distance here and not a point on the screen.
    step = ParseOne("wheel 0 -3");
    EXPECT_EQ(step.command, ScriptCommand::Wheel);
    EXPECT_EQ(step.position, Vector2(0.0f, -3.0f));
}

TEST(ScriptParser, StepsJoinedBySemicolonsShareAFrame) {
    ScriptParseResult result =
        ParseScript("touch 0 began 1 2;touch 1 began 3 4 ;  key a down\ntap 5 5\nmove 1 1; click A/B;C", "t");
    // The streamed text is built only when the check fails, and a failed Ok() means that there is
    // a first error to index.
    ASSERT_TRUE(result.Ok()) << result.errors[0].ToString();
    ASSERT_EQ(result.steps.size(), 6u);
    const bool joined[] = {false, true, true, false, false, true};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(result.steps[i].sameFrame, joined[i]) << i;
    EXPECT_EQ(result.steps[1].fingerId, 1);
    EXPECT_EQ(result.steps[2].key, KeyCode::A);
    EXPECT_EQ(result.steps[4].line, 3);
    // The path of a click is the rest of the line, semicolons and all.
    EXPECT_EQ(result.steps[5].text, "A/B;C");

    // A step that needs its own line is refused both before and after the `;`, and the message
    // names that step, not its neighbour. An empty piece is refused at either end. In the last two
    // rows the first step is good, yet it is dropped with the bad one, and the message quotes only
    // the bad piece: 'move 2', not the whole line.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"tap 1 1; move 2 2", "t:1: 'tap' cannot share a frame with other steps; give it a line of its own"},
        {"move 2 2; wait 1", "t:1: 'wait' cannot share a frame with other steps; give it a line of its own"},
        {"touch 0 began 1 1; swipe 1 1 2 2 1",
         "t:1: 'swipe' cannot share a frame with other steps; give it a line of its own"},
        {"move 2 2;", "t:1: an empty step beside a ';'"},
        {"; move 2 2", "t:1: an empty step beside a ';'"},
        {"move 2 2; hop", "t:1: unknown command 'hop'"},
        {"move 1 1; move 2", "t:1: expected 'move <x> <y>', got 'move 2'"},
    };
    for (const auto& testCase : cases) {
        result = ParseScript(testCase.line, "t");
        ASSERT_EQ(result.errors.size(), 1u) << testCase.line;
        EXPECT_EQ(result.errors[0].ToString(), testCase.message);
        // A bad line never runs in part.
        EXPECT_TRUE(result.steps.empty()) << testCase.line;
    }
}

TEST(ScriptParser, CommentsBlankLinesAndLineNumbers) {
    const ScriptParseResult result = ParseScript(
        "# a tour\n"
        "\n"
        "   \t\r\n"
        "tap 1 2\r\n"
        "   # indented comment\n"
        "frames 3 # trailing comment\n"
        "quit",
        "tour.script");
    ASSERT_TRUE(result.Ok());
    ASSERT_EQ(result.steps.size(), 3u);
    EXPECT_EQ(result.steps[0].line, 4);
    EXPECT_EQ(result.steps[1].line, 6);
    EXPECT_EQ(result.steps[2].line, 7);
    EXPECT_EQ(result.fileName, "tour.script");
    EXPECT_EQ(result.ToScript().steps.size(), 3u);

    // Empty text is a valid script with no steps, not an error.
    EXPECT_TRUE(ParseScript("", "empty.script").Ok());
    EXPECT_TRUE(ParseScript("", "empty.script").steps.empty());
}

TEST(ScriptParser, BadLinesNameFileLineAndWhatWasExpected) {
    // A wrong number of arguments gives the usage and the line as typed; a bad value adds the
    // reason in brackets. The quoted line has its comment removed, so `click` followed only by a
    // comment reads 'click'. Several rows sit right at a limit: a swipe of 0 seconds is refused
    // although `wait 0` is allowed, and button 8 is the first number too high.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"tap 10", "tour.script:1: expected 'tap <x> <y>', got 'tap 10'"},
        {"tap 10 20 30", "tour.script:1: expected 'tap <x> <y>', got 'tap 10 20 30'"},
        {"down ten 20", "tour.script:1: expected 'down <x> <y>', got 'down ten 20' ('ten' is not a number)"},
        {"move 1 nan", "tour.script:1: expected 'move <x> <y>', got 'move 1 nan' ('nan' is not a number)"},
        {"jump 1 2", "tour.script:1: unknown command 'jump'"},
        {"Jump", "tour.script:1: unknown command 'Jump'"},
        {"wait", "tour.script:1: expected 'wait <seconds>', got 'wait'"},
        {"wait -1", "tour.script:1: expected 'wait <seconds>', got 'wait -1' (seconds must not be negative)"},
        {"wait 1s", "tour.script:1: expected 'wait <seconds>', got 'wait 1s' ('1s' is not a number)"},
        {"frames -2", "tour.script:1: expected 'frames <n>', got 'frames -2' (n must not be negative)"},
        {"frames 2.5",
         "tour.script:1: expected 'frames <n>', got 'frames 2.5' ('2.5' is not a whole number)"},
        {"frames many", "tour.script:1: expected 'frames <n>', got 'frames many' ('many' is not a number)"},
        {"touch 1 lifted 3 4",
         "tour.script:1: expected 'touch <id> <began|moved|stationary|ended|cancelled> <x> <y>', got 'touch "
         "1 "
         "lifted 3 4' ('lifted' is not a phase)"},
        {"touch -1 began 3 4",
         "tour.script:1: expected 'touch <id> <began|moved|stationary|ended|cancelled> <x> <y>', got 'touch "
         "-1 "
         "began 3 4' (id must not be negative)"},
        {"touch 1 began 3",
         "tour.script:1: expected 'touch <id> <began|moved|stationary|ended|cancelled> <x> <y>', got 'touch "
         "1 "
         "began 3'"},
        {"click", "tour.script:1: expected 'click <object path>', got 'click'"},
        {"click   # nothing but a comment", "tour.script:1: expected 'click <object path>', got 'click'"},
        {"launch", "tour.script:1: expected 'launch <toy scene name>', got 'launch'"},
        {"tour Game_63 Game_64",
         "tour.script:1: expected 'tour [toy scene name]', got 'tour Game_63 Game_64'"},
        {"screenshot", "tour.script:1: expected 'screenshot <file>', got 'screenshot'"},
        {"focus maybe",
         "tour.script:1: expected 'focus <on|off>', got 'focus maybe' ('maybe' is not on or off)"},
        {"pause", "tour.script:1: expected 'pause <on|off>', got 'pause'"},
        {"quit now", "tour.script:1: expected 'quit', got 'quit now'"},
        {"key Spacebar down",
         "tour.script:1: expected 'key <name> <down|up>', got 'key Spacebar down' ('Spacebar' is not a key "
         "name)"},
        {"key Space pressed",
         "tour.script:1: expected 'key <name> <down|up>', got 'key Space pressed' ('pressed' is not down or "
         "up)"},
        {"accel 0 1", "tour.script:1: expected 'accel <x> <y> <z>', got 'accel 0 1'"},
        {"tilt 0 1 x", "tour.script:1: expected 'tilt <x> <y> <z>', got 'tilt 0 1 x' ('x' is not a number)"},
        {"swipe 1 2 3 4",
         "tour.script:1: expected 'swipe <x1> <y1> <x2> <y2> <seconds> [<id>]', got 'swipe 1 2 3 4'"},
        {"swipe 1 2 3 4 0",
         "tour.script:1: expected 'swipe <x1> <y1> <x2> <y2> <seconds> [<id>]', got 'swipe 1 2 3 4 0' "
         "(seconds must be above 0)"},
        {"swipe 1 2 3 4 1 -1",
         "tour.script:1: expected 'swipe <x1> <y1> <x2> <y2> <seconds> [<id>]', got 'swipe 1 2 3 4 1 -1' "
         "(id must not be negative)"},
        {"shake -1", "tour.script:1: expected 'shake <seconds>', got 'shake -1' (seconds must be above 0)"},
        {"wheel 1", "tour.script:1: expected 'wheel <x> <y>', got 'wheel 1'"},
        {"button 8 down 1 1",
         "tour.script:1: expected 'button <n> <down|up> <x> <y>', got 'button 8 down 1 1' (n must be below "
         "8)"},
    };
    for (const auto& testCase : cases) {
        const ScriptParseResult result = ParseScript(testCase.line, "tour.script");
        // Exactly one error is expected, even for a line with more than one fault. ASSERT ends the
        // test here, so the next check cannot index an empty list.
        ASSERT_EQ(result.errors.size(), 1u) << testCase.line;
        EXPECT_EQ(result.errors[0].ToString(), testCase.message);
        EXPECT_TRUE(result.steps.empty()) << testCase.line;
    }
}

TEST(ScriptParser, EveryBadLineIsReportedAndGoodOnesKept) {
    const ScriptParseResult result = ParseScript("tap 1 2\nfly\ntap 1\nframes 2\n", "a.script");
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].line, 2);
    EXPECT_EQ(result.errors[1].line, 3);
    EXPECT_FALSE(result.Ok());
    ASSERT_EQ(result.steps.size(), 2u);
    EXPECT_EQ(result.steps[1].command, ScriptCommand::Frames);
}

TEST(ScriptParser, LoadsFilesAndReportsUnreadableOnes) {
    // mkdtemp replaces the six X's in place with a unique ending, so the string must be writable,
    // and the folder path is taken from it only after the call.
    std::string dirTemplate = (std::filesystem::temp_directory_path() / "tamblo_script_XXXXXX").string();
    ASSERT_NE(mkdtemp(dirTemplate.data()), nullptr);
    const std::filesystem::path dir = dirTemplate;
    const std::string path = (dir / "tour.script").string();
    {
        // The inner block closes the stream, which puts the text on disk before the parser reads
        // it.
        std::ofstream out(path);
        out << "tap 5 6\nframes x\n";
    }
    const ScriptParseResult loaded = LoadScriptFile(path);
    EXPECT_EQ(loaded.fileName, path);
    ASSERT_EQ(loaded.steps.size(), 1u);
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_EQ(loaded.errors[0].ToString(),
              path + ":2: expected 'frames <n>', got 'frames x' ('x' is not a number)");

    // The folder itself is tried as well as a missing file, because on Linux a folder can be
    // opened for reading and fails only at the read. The message carries no line number, as the
    // error concerns the whole file.
    for (const std::string& bad : {(dir / "missing.script").string(), dir.string()}) {
        const ScriptParseResult missing = LoadScriptFile(bad);
        ASSERT_EQ(missing.errors.size(), 1u) << bad;
        EXPECT_EQ(missing.errors[0].ToString(), bad + ": cannot read the script file");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tb
