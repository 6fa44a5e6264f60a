/*
 * Checks which events the launch buttons send to the "cloud" and "engine" logs as toys are
 * started, left and unlocked. Each test begins on the home screen with an empty event record, then
 * presses tiles or calls their ButtonUI directly, and compares the recorded names or full event
 * text in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "shell/launch/ButtonUI.h"
#include "shell/testing/ShellTest.h"

namespace {

using Names = std::vector<std::string>;

class AnalyticsTest : public ShellTest {
protected:
    // The record is cleared last, so events sent while booting do not count in the tests.
    void SetUp() override {
        BootToHome();
        WaitForCloud();
        NoInterstitialGap();
        tb::sdk::EventLog::ClearRecord();
    }
    ButtonUI* Tile(const std::string& scene) const {
        return tb::FindObject(TilePath(scene))->GetComponent<ButtonUI>();
    }
    // Keeps only names that begin with "event_play_", in the order they were sent.
    static Names Milestones() {
        Names out;
        for (const std::string& name : EventNames("cloud")) {
            if (name.rfind("event_play_", 0) == 0) out.push_back(name);
        }
        return out;
    }
};

// The stored number is the count before the press: 3 becomes 4 and sends nothing, the next press
// makes 5 and sends, and 59 becomes 60 and sends. From 64 the count still rises to 65, but without
// an event.
TEST_F(AnalyticsTest, EveryFifthStartUpToTheSixtiethIsReportedOnce) {
    Settings()->SetPlayNumber(3);
    Tile("ToyByIndex")->OnClickChange();  // the fourth start
    EXPECT_TRUE(Milestones().empty());
    Tile("ToyByIndex")->OnClickChange();
    EXPECT_EQ(Milestones(), (Names{"event_play_5"}));
    Settings()->SetPlayNumber(59);
    Tile("ToyByIndex")->OnClickChange();
    Settings()->SetPlayNumber(64);
    Tile("ToyByIndex")->OnClickChange();
    EXPECT_EQ(Milestones(), (Names{"event_play_5", "event_play_60"})) << "the sixty-fifth sends none";
    EXPECT_EQ(tb::Prefs::GetInt("PlayNumber"), 65);
}

TEST_F(AnalyticsTest, AStartAndItsEndAreReportedWithTheToysNameAndWholeSeconds) {
    PlayToy("ToyByIndex");
    EXPECT_EQ(Events("engine"), (Names{R"(LevelStart {"LevelName":"ToyByIndex"})"}));
    Seconds(2.3f);  // about 3.4 s since the start, with the load
    Click(kHomeButton);
    ASSERT_FALSE(Events("engine").empty());
    // The time is cut down to whole seconds, so about 3.4 becomes "03.00".
    EXPECT_EQ(Events("engine").back(), R"(Level_End {"LevelName":"ToyByIndex","TimePlay":"03.00"})");
}

TEST_F(AnalyticsTest, ALockedPressReportsTheWatchAndOnlyAReadyAdItsBeginAndFinish) {
    Click(TilePath("ToyByName"));
    EXPECT_EQ(EventNames("cloud"), (Names{"event_watch_reward"}));
    EXPECT_EQ(
        Events("cloud")[0],
        R"(event_watch_reward {"event_watch_reward":"event_watch_reward","TypePlay":"","GameTypeID":"unlock_ToyByName"})");

    // Clearing here makes the second list hold only what follows the first press.
    tb::sdk::EventLog::ClearRecord();
    ads->rewardReady = true;
    Seconds(3);
    Click(TilePath("ToyByName"));
    // With an ad ready, the same press goes on to start the toy, so level_start comes after the
    // finish.
    EXPECT_EQ(EventNames("cloud"),
              (Names{"event_watch_reward", "watch_rv_begin", "watch_rv_finish", "level_start"}));
}

}  // namespace
