/*
 * Runs the game headless inside the test process and checks its exit codes, its error texts and
 * what it leaves on disk. A test takes Options(), changes a few fields, builds a Game and calls
 * Run(), which gives 0 for a finished run, 2 for a refused start and 3 for a failing script step.
 * To look inside a run, a script dumps the scene as JSON, which is read afterwards. The log switch
 * and the event record belong to the whole process, so tests that depend on them reset or restore
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/Game.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/TestTempDir.h"
#include "platform/base/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/OpenPrefs.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/sdk/EventLog.h"
#include "shell/boot/BootMgr.h"

namespace tamblo {
namespace {

class GameRunTest : public ::testing::Test {
protected:
    // The process id and the test's name keep parallel runs and neighbouring tests out of each
    // other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tamblo-game-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Makes the outer folder but not "data" inside it, so a test can tell whether the game created
    // that one.
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override {
        // The cloud SDK's check outlives a short run on its own thread and then writes its
        // first-open mark into the data folder.
        tb::sdk::CloudAnalytics::WaitForChecks();
        std::filesystem::remove_all(dir);
    }

    // Sets no limit on the run, so a test that expects a normal end adds a number of frames or a
    // script that quits.
    CommandLine Options() {
        CommandLine o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        return o;
    }
    std::string WriteScript(const std::string& text) {
        const auto path = dir / "test.script";
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. A second call in the same test overwrites the first
        // script.
        std::ofstream(path) << text;
        return path.string();
    }
    // The dumped fields of the first component of type `type` in a scene dump.
    static tb::Json DumpedFields(const std::filesystem::path& dump, const std::string& type) {
        std::ifstream in(dump);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        tb::Json found;
        const std::function<void(const tb::Json&)> walk = [&](const tb::Json& node) {
            // Once something is found, the calls still to come for siblings and parents return
            // here, so a later match cannot replace the first.
            if (!found.is_null()) return;
            if (node.is_object()) {
                const auto kind = node.find("type");
                if (kind != node.end() && kind->is_string() && *kind == type && node.contains("fields")) {
                    found = node["fields"];
                    return;
                }
                for (const auto& [key, child] : node.items()) walk(child);
            } else if (node.is_array()) {
                for (const auto& child : node) walk(child);
            }
        };
        walk(tb::ParseJson(text).value_or(tb::Json()));
        return found;
    }
};

TEST_F(GameRunTest, HeadlessRunStopsAfterItsFrames) {
    CommandLine o = Options();
    o.frames = 60;
    Game game(o);
    EXPECT_EQ(game.Run(), 0);
    EXPECT_EQ(game.Engine().Clock().frameCount, 60);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "prefs.sqlite3"));
}

TEST_F(GameRunTest, QuitLeavesTheSaveClosedWithNothingBesideIt) {
    CommandLine o = Options();
    o.frames = 30;
    Game game(o);
    EXPECT_EQ(game.Run(), 0);
    const auto data = dir / "data";
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
    // SQLite keeps these two files beside a database in WAL mode and removes them when the last
    // connection closes cleanly. The game object still exists here, so Run() itself must have
    // closed the save.
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3-wal"));
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3-shm"));
}

// A read-only folder (or a full disk) is no fresh install: the saved settings hold for the run.
TEST_F(GameRunTest, AnUnwritableDataFolderKeepsTheSavedSettings) {
    const auto data = dir / "data";
    {
        // The store lives in a block of its own so that it is closed before the file's bytes are
        // read for the later comparison.
        std::unique_ptr<tb::IPrefsStore> store = tb::OpenPrefs(data);
        store->SetString("DataPlayer",
                         R"({"info":{"isfirstplay":false,"vibrate":false,"sound":false,"israte":true,)"
                         R"("musicnumber":1.0,"seasonumber":3},"appinfor":{}})");
        store->SetInt("PlayNumber", 7);
    }
    const auto saved = tb::test::ReadBytes(data / "prefs.sqlite3");

    CommandLine o = Options();
    // The dump goes to the outer folder, which stays writable while the data folder is read-only.
    o.shotsDir = dir.string();
    o.script = WriteScript("frames 10\ndump tree.json\nquit\n");
    {
        // Declared first and so destroyed last: the folder stays read-only until the game is gone,
        // including anything it writes on its way out. The log capture likewise starts before the
        // game is built.
        tb::test::ScopedReadOnlyFolder readOnly(data);
        tb::ScopedLogCapture capture;
        Game game(o);
        EXPECT_EQ(game.Run(), 0);
        EXPECT_EQ(capture.Count(tb::LogLevel::Warning, "not writable"), 1u);
    }
    const tb::Json settings = DumpedFields(dir / "tree.json", "GameSettingMgr");
    ASSERT_TRUE(settings.is_object()) << "no settings in the dump";
    // IsSoundOn, IsVibration and IsRate correspond to sound, vibrate and israte in the JSON stored
    // above, while PlayNumber comes from its own integer key.
    EXPECT_EQ(settings["IsSoundOn"], false);
    EXPECT_EQ(settings["IsVibration"], false);
    EXPECT_EQ(settings["IsRate"], true);
    EXPECT_EQ(settings["PlayNumber"], 7);
    EXPECT_EQ(tb::test::ReadBytes(data / "prefs.sqlite3"), saved) << "the save is left as it was";
}

TEST_F(GameRunTest, MalformedScriptStopsBeforeTheGameWithItsLine) {
    CommandLine o = Options();
    o.script = WriteScript("frames 2\ntap 10\n");
    // The script is read in the constructor: "tap 10" lacks its second coordinate, so StartError()
    // is already set here and Run() only returns the refusal's code.
    Game game(o);
    EXPECT_NE(game.StartError().find("test.script:2:"), std::string::npos) << game.StartError();
    EXPECT_EQ(game.Run(), 2);
}

// Boot switches the log off for players; the step's file, line and reason still reach the
// runner, which prints them on stderr.
TEST_F(GameRunTest, FailingScriptStepExitsWithThreeAndSaysWhereAndWhyWithTheLogOff) {
    CommandLine o = Options();
    o.script = WriteScript("frames 2\nlaunch NoSuchToy\nframes 2\n");
    const bool logWasOn = tb::Log::IsEnabled();
    BootMgr::SetKeepLog(false);
    Game game(o);
    const int code = game.Run();
    // Read before the two switches are put back, as it would otherwise show the restored state and
    // not the one boot left.
    const bool logOnAfterBoot = tb::Log::IsEnabled();
    BootMgr::SetKeepLog(true);
    tb::Log::SetEnabled(logWasOn);
    EXPECT_FALSE(logOnAfterBoot) << "boot ran as for a player";
    EXPECT_EQ(code, 3);
    EXPECT_NE(game.RunError().find("test.script:2: "), std::string::npos) << game.RunError();
    EXPECT_NE(game.RunError().find("NoSuchToy"), std::string::npos) << game.RunError();
}

// A typo on the command line must not use up the first launch: nothing is created or sent.
TEST_F(GameRunTest, RefusedStartsOpenNoSaveAndSendNoLaunchEvents) {
    struct Refusal {
        const char* what;
        std::string scene;
        std::string script;
    };
    // The malformed script is written beside the data folder and not in it, so writing it cannot
    // upset the check that no data folder was made.
    const Refusal refusals[] = {
        {"unknown scene", "Nowhere", ""},
        {"build index of no scene", "99", ""},
        {"negative build index", "-1", ""},
        {"malformed script", "", WriteScript("frames 2\ntap 10\n")},
        {"unreadable script", "", (dir / "missing.script").string()},
    };
    for (const Refusal& r : refusals) {
        // The record is shared by the whole process, so events from an earlier test or case would
        // otherwise count against this one.
        tb::sdk::EventLog::ClearRecord();
        CommandLine o = Options();
        o.scene = r.scene;
        o.script = r.script;
        Game game(o);
        EXPECT_FALSE(game.StartError().empty()) << r.what;
        EXPECT_EQ(game.Run(), 2) << r.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "data")) << r.what << ": the data folder was made";
        EXPECT_TRUE(tb::sdk::EventLog::Record().empty()) << r.what << ": launch events were sent";
    }
}

TEST_F(GameRunTest, AnExitScreenshotThatCannotBeWrittenEndsTheRunNonZero) {
    CommandLine o = Options();
    o.frames = 3;
    // A plain file where the path needs a folder makes the write fail whatever rights the user
    // running the test has.
    std::ofstream(dir / "a-file") << "in the way";
    o.screenshot = (dir / "a-file" / "shot.png").string();
    Game game(o);
    EXPECT_EQ(game.Run(), Game::kExitScreenshotFailed);
    EXPECT_NE(game.RunError().find("shot.png not written"), std::string::npos) << game.RunError();
}

TEST_F(GameRunTest, ScriptQuitEndsTheRunAndDumpsTheScene) {
    CommandLine o = Options();
    o.shotsDir = dir.string();
    // No frame limit is set here, so it is the quit step that has to end the run.
    o.script = WriteScript("frames 10\ndump tree.json\nquit\n");
    Game game(o);
    EXPECT_EQ(game.Run(), 0);
    std::ifstream in(dir / "tree.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The quotes are part of the search, so the name must be a whole JSON string and not a piece
    // of a longer one.
    EXPECT_NE(text.find("\"UIMain\""), std::string::npos) << "the home scene is in";
}

// The tour's pictures must not change with the hour they are taken at.
TEST_F(GameRunTest, AGivenLocalTimeIsTheOneTheTelephoneShows) {
    const CommandLineResult line = ParseCommandLine({"--local-time", "2026-12-31T09:41"});
    ASSERT_TRUE(line.Ok()) << line.error;
    CommandLine o = Options();
    o.localTime = line.options.localTime;
    o.scene = "Telephone";
    o.shotsDir = dir.string();
    o.script = WriteScript("frames 5\ndump tree.json\nquit\n");
    {
        // The block destroys the game before the clock is checked below, since the device's clock
        // is expected back only once the game has ended.
        Game game(o);
        EXPECT_EQ(game.Run(), 0);
    }
    std::ifstream in(dir / "tree.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"09:41 2026/12/31\""), std::string::npos);
    EXPECT_FALSE(tb::WallClock::IsFixed()) << "the game gives the device's clock back when it ends";
}

TEST_F(GameRunTest, AStartSceneIsFoundByNameOrBuildIndex) {
    // "1" is a build index and the other two are names; "Game_63" has digits in it but must still
    // be looked up as a name. The three runs share one data folder, so the later ones start with
    // the save the first one left.
    for (const char* scene : {"Home", "1", "Game_63"}) {
        CommandLine o = Options();
        o.scene = scene;
        o.frames = 2;
        Game game(o);
        EXPECT_EQ(game.StartError(), "") << scene;
        EXPECT_EQ(game.Run(), 0) << scene;
    }
}

}  // namespace
}  // namespace tamblo
