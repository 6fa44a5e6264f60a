// Runs the built game and reads the event log its analytics stand-ins wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/testing/GameProcess.h"

namespace {

// Flattens each log line to "sdk event", so {"sdk":"engine","event":"LevelStart"} becomes "engine
// LevelStart". A missing key counts as empty text instead of throwing, and one name is pushed per
// line, so positions in the result match positions in the input.
std::vector<std::string> Names(const std::vector<nlohmann::ordered_json>& lines) {
    std::vector<std::string> names;
    for (const auto& line : lines) names.push_back(line.value("sdk", "") + " " + line.value("event", ""));
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Launches the game twice on the same data folder, with a half-written line added in between, and
// checks what the second launch appended.
TEST(EventLogRunTest, EachLaunchAppendsItsEventsAndACutShortLineDoesNotStopTheNext) {
    GameProcess game("events");
    ASSERT_EQ(game.Run({"--frames", "120"}), 0) << game.Output();
    std::vector<std::string> first = Names(game.EventLines());
    EXPECT_TRUE(Has(first, "attribution install"));
    EXPECT_TRUE(Has(first, "attribution session"));
    EXPECT_TRUE(Has(first, "engine firstLaunch"));
    ASSERT_FALSE(game.EventLines().empty());

    // A crash in the middle of a line.
    std::ofstream(game.Data() / "events.jsonl", std::ios::app | std::ios::binary)
        << R"({"time":"2024-01-01T00:00:00.000Z","sdk":"engine","eve)";
    // The second launch is scripted to open a game, so that level events have a reason to appear
    // in its part of the log.
    const std::string script = game.WriteFile("launch.script", "wait 1\nlaunch Game_63\nwait 1\nquit\n");
    ASSERT_EQ(game.Run({"--ads", "off", "--script", script}), 0) << game.Output();

    const auto lines = game.EventLines();
    // Also guards the slice below: with more lines than the first launch left, the start offset
    // first.size() lies inside the list.
    ASSERT_GT(lines.size(), first.size());
    const std::vector<std::string> all = Names(lines);
    // The log is only appended to, so the second launch's events are what follows the first
    // launch's count. If the first run left 5 names, the slice starts at index 5.
    const std::vector<std::string> second(all.begin() + static_cast<long>(first.size()), all.end());
    EXPECT_FALSE(Has(second, "attribution install")) << "installed once";
    EXPECT_TRUE(Has(second, "attribution session"));
    EXPECT_TRUE(Has(second, "engine LevelStart"));
    EXPECT_TRUE(Has(second, "attribution LevelStart"));
    bool secondSession = false;
    for (const auto& line : lines) {
        // The parameters are read only once the event name has matched, because other events need
        // not carry a session count.
        if (line["event"] == "sessionStart" && line["params"]["sessionCount"] == 2) secondSession = true;
    }
    EXPECT_TRUE(secondSession);
}

// Collects the keys and tokens from the shipped settings and searches both the event log and the
// captured output for each of them.
TEST(EventLogRunTest, NoSecretOfTheBuildReachesTheLogOrTheEvents) {
    GameProcess game("secrets");
    const std::string script = game.WriteFile("launch.script", "wait 1\nlaunch Game_63\nwait 1\nquit\n");
    ASSERT_EQ(game.Run({"--script", script}), 0);
    std::ifstream shipped(TAMBLO_SHIPPED_BUILD_SETTINGS);
    const nlohmann::json settings = nlohmann::json::parse(shipped);
    std::vector<std::string> secrets = {settings["ads"]["sdk_key"], settings["attribution"]["app_token"]};
    for (const auto& [name, token] : settings["attribution"]["event_tokens"].items())
        secrets.push_back(token);
    const std::string events = game.EventsText();
    const std::string output = game.Output();
    // Searching an empty log would find nothing and pass without proving anything.
    ASSERT_FALSE(events.empty());
    for (const std::string& secret : secrets) {
        // Comparing positions means that a failure prints an offset and the message, not the token
        // itself.
        EXPECT_EQ(events.find(secret), std::string::npos) << "events.jsonl holds a secret";
        EXPECT_EQ(output.find(secret), std::string::npos) << "the log holds a secret";
    }
}

}  // namespace
