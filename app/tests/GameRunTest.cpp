#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/EventLog.h"
#include "shell/boot/BootMgr.h"

namespace tamblo {
namespace {

class GameRunTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tamblo-game-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    CommandLine Options() {
        CommandLine o;
        o.headless = true;
        o.dataDir = (dir / "data").string();
        return o;
    }
    std::string WriteScript(const std::string& text) {
        const auto path = dir / "test.script";
        std::ofstream(path) << text;
        return path.string();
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

TEST_F(GameRunTest, MalformedScriptStopsBeforeTheGameWithItsLine) {
    CommandLine o = Options();
    o.script = WriteScript("frames 2\ntap 10\n");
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
    const Refusal refusals[] = {
        {"unknown scene", "Nowhere", ""},
        {"build index of no scene", "99", ""},
        {"negative build index", "-1", ""},
        {"malformed script", "", WriteScript("frames 2\ntap 10\n")},
        {"unreadable script", "", (dir / "missing.script").string()},
    };
    for (const Refusal& r : refusals) {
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
    std::ofstream(dir / "a-file") << "in the way";
    o.screenshot = (dir / "a-file" / "shot.png").string();
    Game game(o);
    EXPECT_EQ(game.Run(), Game::kExitScreenshotFailed);
    EXPECT_NE(game.RunError().find("shot.png not written"), std::string::npos) << game.RunError();
}

TEST_F(GameRunTest, ScriptQuitEndsTheRunAndDumpsTheScene) {
    CommandLine o = Options();
    o.shotsDir = dir.string();
    o.script = WriteScript("frames 10\ndump tree.json\nquit\n");
    Game game(o);
    EXPECT_EQ(game.Run(), 0);
    std::ifstream in(dir / "tree.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"UIMain\""), std::string::npos) << "the home scene is in";
}

TEST_F(GameRunTest, AStartSceneIsFoundByNameOrBuildIndex) {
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
