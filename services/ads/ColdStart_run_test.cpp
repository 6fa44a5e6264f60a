// A cold start of the built game: the home load's wait for an app-open ad ends as soon as none
// can come, so the home menu is uncovered within a second of game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/testing/GameProcess.h"

namespace {

// The loading overlay's fields 1.5 s of game time into a fresh install's first launch. Waiting
// the full 2.5 s for an app-open ad would keep it up until about 3.3 s.
nlohmann::json LoadingAfterOneAndAHalfSeconds(GameProcess& game, const std::vector<std::string>& extra) {
    const std::string dump = (game.Dir() / "dump.json").string();
    const std::string script = game.WriteFile("cold.script", "wait 1.5\ndump " + dump + "\nquit\n");
    std::vector<std::string> args = {"--seed", "5", "--script", script};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(game.Run(args), 0) << game.Output();
    return GameProcess::ComponentFields(nlohmann::json::parse(game.ReadFile(dump), nullptr, false),
                                        "LoadingSceneMgr");
}

TEST(ColdStartRunTest, TheHomeMenuComesUpWithoutWaitingForAnAppOpenAdThatCannotCome) {
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{"--ads", "off"}, std::vector<std::string>{}}) {
        GameProcess game("coldstart");
        const nlohmann::json loading = LoadingAfterOneAndAHalfSeconds(game, extra);
        const std::string what = extra.empty() ? "ads on" : "ads off";
        ASSERT_TRUE(loading.is_object()) << what << ": " << game.Output();
        EXPECT_EQ(loading["overlay"], false) << what;
        EXPECT_EQ(loading["isStart"], true) << what;
        EXPECT_EQ(loading["shownAmount"], 1.0) << what;
    }
}

}  // namespace
