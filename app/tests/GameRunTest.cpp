/*
 * Runs whole headless games against a temporary folder and checks their exit codes: 0 for a
 * finished run, 2 when the start is refused, 3 when a script step fails. Each test takes Options,
 * adds what it needs and constructs a Game from the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Game.h"
#include "platform/engine/Engine.h"

namespace tamblo {
namespace {

class GameRunTest : public ::testing::Test {
protected:
    // Process id and test name keep tests that run at the same time out of each other's folders.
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
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // Game reads it.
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
    // The bad step is on the second line, hence the `:2:` expected in the error.
    o.script = WriteScript("frames 2\ntap 10\n");
    Game game(o);
    EXPECT_NE(game.StartError().find("test.script:2:"), std::string::npos) << game.StartError();
    EXPECT_EQ(game.Run(), 2);
}

TEST_F(GameRunTest, FailingScriptStepExitsWithThree) {
    CommandLine o = Options();
    o.script = WriteScript("frames 2\nlaunch NoSuchToy\nframes 2\n");
    Game game(o);
    EXPECT_EQ(game.Run(), 3);
}

TEST_F(GameRunTest, ScriptQuitEndsTheRunAndDumpsTheScene) {
    CommandLine o = Options();
    o.shotsDir = dir.string();
    o.script = WriteScript("frames 10\ndump tree.json\nquit\n");
    Game game(o);
    EXPECT_EQ(game.Run(), 0);
    // The game object is still alive here, so the dump has to be written out by the time Run
    // returns.
    std::ifstream in(dir / "tree.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"UIMain\""), std::string::npos) << "the home scene is in";
}

TEST_F(GameRunTest, UnknownStartSceneIsABadCommandLine) {
    CommandLine o = Options();
    o.scene = "Nowhere";
    Game game(o);
    EXPECT_EQ(game.Run(), 2);
}

}  // namespace
}  // namespace tamblo
