#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "services/testing/GameProcess.h"

namespace tamblo {
namespace {

// From boot: the home menu, the dice duel against the computer with a roll, a swipe over the
// bubbles, two fingers at once, a tilt, a shake, a key and a trip to the background. The dice
// fly by the seeded generator and the physics, so a replay that fed anything a frame apart
// would leave them elsewhere.
constexpr const char* kPlay = R"(ads off
wait 5
launch Game_PopItDice
wait 1.7
click DuelCanvas/ModePanel/ButtonComputer
wait 0.6
tap 270 480
wait 3.2
swipe 168 420 372 420 0.3
touch 0 began 168 370; touch 1 began 372 370
touch 0 moved 218 370; touch 1 moved 320 370
touch 0 ended 218 370; touch 1 ended 320 370
tilt 0.4 -0.8 0.2
shake 0.3
key space down
key space up
focus off
frames 5
focus on
wait 2
)";

std::string Dump(const std::filesystem::path& file) {
    return "dump " + file.string() + "\n";
}

TEST(RecordRun, ARecordedPlayReplaysWithItsSeedToTheSameSceneAndNotWithAnother) {
    GameProcess first("record");
    const std::string play = first.WriteFile("play.script", kPlay + Dump(first.Dir() / "first.json"));
    const std::string recording = (first.Dir() / "play.recording").string();
    ASSERT_EQ(first.Run({"--script", play, "--record", recording, "--seed", "11"}), 0) << first.Output();
    const std::string recorded = first.ReadFile(recording);
    EXPECT_NE(recorded.find("--script " + recording + " --seed 11 --size 540x960 --headless"),
              std::string::npos)
        << recorded;
    EXPECT_NE(recorded.find("launch Game_PopItDice"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("touch 0 began 168 370; touch 1 began 372 370"), std::string::npos) << recorded;

    // The replay ends with the recording's own last frame, where the play took its dump.
    for (const char* seed : {"11", "12"}) {
        GameProcess replay("replay");
        const std::string script =
            replay.WriteFile("replay.script", recorded + Dump(replay.Dir() / "replay.json"));
        ASSERT_EQ(replay.Run({"--script", script, "--seed", seed}), 0) << replay.Output();
        const std::string a = first.ReadFile(first.Dir() / "first.json");
        const std::string b = replay.ReadFile(replay.Dir() / "replay.json");
        ASSERT_GT(a.size(), 1000u);
        if (std::string(seed) == "11")
            EXPECT_TRUE(a == b) << "the replay with the run's seed ends where the run ended";
        else
            EXPECT_FALSE(a == b) << "another seed throws the dice elsewhere: the dump shows where they lie";
    }
}

TEST(RecordRun, ARecordingNeverReplacesTheScriptItPlaysAndAnUnwritablePathIsRefusedAtTheStart) {
    GameProcess game("record");
    const std::string script = game.WriteFile("play.script", "frames 2\n");
    const std::filesystem::path link = game.Dir() / "same.script";
    std::filesystem::create_symlink(script, link);
    for (const std::string& target : {script, link.string()}) {
        EXPECT_EQ(game.Run({"--script", script, "--record", target}), 2) << target;
        EXPECT_NE(game.Output().find("is the script this run plays"), std::string::npos) << game.Output();
        EXPECT_EQ(game.ReadFile(script), "frames 2\n");
    }
    EXPECT_EQ(game.Run({"--frames", "2", "--record", game.Dir().string()}), 2);
    EXPECT_NE(game.Output().find("cannot write the recording '" + game.Dir().string() + "'"),
              std::string::npos)
        << game.Output();
    // Refused before the save was opened: no launch was used up.
    EXPECT_FALSE(std::filesystem::exists(game.Data() / "prefs.sqlite3"));

    // Without --seed a recording picks one and says it.
    const std::string recording = (game.Dir() / "r.script").string();
    EXPECT_EQ(game.Run({"--frames", "3", "--record", recording}), 0);
    const std::string recorded = game.ReadFile(recording);
    EXPECT_NE(recorded.find(" --seed "), std::string::npos) << recorded;
    // Headless, the mouse is no finger; the replay must not make it one, even in a window.
    EXPECT_NE(recorded.find("\nmousetouch off\nframes 2\n"), std::string::npos) << recorded;
}

}  // namespace
}  // namespace tamblo
