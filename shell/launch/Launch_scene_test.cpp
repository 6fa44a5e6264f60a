/*
 * Follows a toy's start from the press to the play view, by tile, random button and automation
 * script. The tests press real objects in a booted shell, then read the outcome from the settings,
 * the preferences, the active scene and the counters on `ads`. ToyByIndex opens freely and
 * ToyByName carries a reward lock; `rewardReady` and `rewardEarned` decide how a press on the
 * locked one ends. Launch state is recorded before the scene loads, so many checks on
 * NameLevelPlay need no waiting.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "core/settings/GameSettingMgr.h"
#include "platform/automation/AutomationDriver.h"
#include "platform/automation/ScriptParser.h"
#include "platform/base/Random.h"
#include "platform/base/TestTempDir.h"
#include "platform/prefs/OpenPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "shell/dialogs/DialogTextPopUp.h"
#include "shell/launch/ButtonRandom.h"
#include "shell/launch/ButtonRewardUnlock.h"
#include "shell/launch/ButtonUI.h"
#include "shell/launch/ToyLaunch.h"
#include "shell/testing/ShellTest.h"

namespace {

// Lock gives null when the tile is missing or has no lock component, so BadgeShown may be asked
// only about a tile that carries one.
class LaunchTest : public ShellTest {
protected:
    ButtonRewardUnlock* Lock(const std::string& scene) const {
        tb::SceneObject* tile = tb::FindObject(TilePath(scene));
        return tile ? tile->GetComponent<ButtonRewardUnlock>() : nullptr;
    }
    bool BadgeShown(const std::string& scene) const { return Lock(scene)->_spriteLock->ActiveSelf(); }
    DialogTextPopUp* PopUp() const {
        return Dialogs()->Dialog<DialogTextPopUp>(DialogIndex::DialogTextPopUp);
    }
};

TEST(PlayMilestones, EveryFifthStartUpToSixtyIsReportedByItsNumber) {
    EXPECT_EQ(ToyLauncher::PlayMilestone(5), "event_play_5");
    EXPECT_EQ(ToyLauncher::PlayMilestone(60), "event_play_60");
    // 65 and 100 are multiples of five past the last milestone, and 0 and -5 are multiples that
    // are not positive.
    for (int n : {0, 1, 4, 6, 59, 61, 65, 100, -5}) EXPECT_EQ(ToyLauncher::PlayMilestone(n), "") << n;
    int milestones = 0;
    for (int n = 1; n <= 200; ++n) milestones += ToyLauncher::PlayMilestone(n).empty() ? 0 : 1;
    // Counting up to 200 catches a stray milestone the samples above miss: 60 / 5 = 12.
    EXPECT_EQ(milestones, 12);
}

TEST_F(LaunchTest, ATileStartsItsToyBehindTheOverlayAndRecordsThePlayState) {
    BootToHome();
    const int starts = Settings()->PlayNumber();
    Click(TilePath("ToyByIndex"));
    EXPECT_EQ(ads->interstitials, 1) << "an interstitial is offered first";
    EXPECT_EQ(Settings()->NameLevelPlay(), "ToyByIndex");
    EXPECT_TRUE(Settings()->IsContainStressOut);
    EXPECT_FLOAT_EQ(Settings()->TimeStartLevel(), Now());
    EXPECT_EQ(Settings()->PlayNumber(), starts + 1);
    EXPECT_EQ(prefs.values.GetInt("PlayNumber"), starts + 1) << "stored at once";
    EXPECT_TRUE(Loading()->OverlayShowing());
    // The scene arrives first and the overlay leaves later, hence the further wait before the
    // overlay is checked.
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "ToyByIndex"; }, 2));
    Seconds(1.1f);
    EXPECT_TRUE(Current(ViewIndex::PlayView));
    EXPECT_FALSE(Loading()->OverlayShowing());
}

TEST_F(LaunchTest, AStartCountAtTheTopStaysThere) {
    // Set before the boot so that the settings start from it; a plain add of 1 would overflow the
    // int.
    prefs.values.SetInt("PlayNumber", INT_MAX);
    BootToHome();
    Click(TilePath("ToyByIndex"));
    EXPECT_EQ(Settings()->PlayNumber(), INT_MAX);
    EXPECT_EQ(prefs.values.GetInt("PlayNumber"), INT_MAX);
}

TEST_F(LaunchTest, ALockedToyWithNoRewardReadySaysSoAndStaysLocked) {
    BootToHome();
    EXPECT_TRUE(BadgeShown("ToyByName"));
    Click(TilePath("ToyByName"));
    EXPECT_EQ(ads->rewards, 0);
    Seconds(0.05f);
    EXPECT_EQ(Dialogs()->CurrentDialog(), PopUp());
    EXPECT_EQ(PopUp()->_textPopUp->GetText(), "Rewarded video is not ready!");
    // Longer than the 2 seconds other tests allow a started toy, so a launch that slipped through
    // would show by now.
    Seconds(2.5f);
    EXPECT_EQ(ActiveScene(), "Home") << "the toy did not start";
    EXPECT_TRUE(Lock("ToyByName")->islock);
    EXPECT_TRUE(BadgeShown("ToyByName"));
    EXPECT_FALSE(tb::Prefs::HasKey("unlock_ToyByName"));
}

TEST_F(LaunchTest, AWatchedRewardUnlocksTheToyForGoodAndStartsItAtOnce) {
    tb::test::TestTempDir dir;
    {
        // The engine works on this store through a plain pointer, so each run resets the engine
        // before its store goes out of scope.
        std::unique_ptr<tb::IPrefsStore> store = tb::OpenPrefs(dir.Path());
        BootToHome(store.get());
        ads->rewardReady = true;
        Click(TilePath("ToyByName"));
        EXPECT_EQ(ads->rewards, 1);
        EXPECT_FALSE(BadgeShown("ToyByName"));
        EXPECT_FALSE(Lock("ToyByName")->islock);
        EXPECT_EQ(Settings()->NameLevelPlay(), "ToyByName") << "the toy opened at once";
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "ToyByName"; }, 2));
        engine.reset();
    }
    // A second run of the game over the same preference file.
    std::unique_ptr<tb::IPrefsStore> store = tb::OpenPrefs(dir.Path());
    // The unlock is stored under the lock's name with that same name as its value.
    EXPECT_EQ(store->GetString("unlock_ToyByName"), "unlock_ToyByName");
    BootToHome(store.get());
    EXPECT_FALSE(Lock("ToyByName")->islock);
    EXPECT_FALSE(BadgeShown("ToyByName"));
    // Compared with the count before the press, so only an ad offered by this press would fail the
    // check.
    const int rewards = ads->rewards;
    Click(TilePath("ToyByName"));
    EXPECT_EQ(ads->rewards, rewards);
    EXPECT_EQ(Settings()->NameLevelPlay(), "ToyByName");
    engine.reset();
}

TEST_F(LaunchTest, ARewardClosedEarlyLeavesTheLock) {
    BootToHome();
    ads->rewardReady = true;
    // The ad is shown and counted, but closes without paying the reward.
    ads->rewardEarned = false;
    Click(TilePath("ToyByName"));
    EXPECT_EQ(ads->rewards, 1);
    Seconds(1.0f);
    EXPECT_TRUE(Lock("ToyByName")->islock);
    EXPECT_EQ(ActiveScene(), "Home");
}

TEST_F(LaunchTest, PlayAllOpensEveryLockedToyWithoutABadge) {
    // BootToHome would be too late for the flag: it must be set after the settings exist and
    // before the tile's lock is read at its first frame.
    Launch();
    Frames(1);
    Settings()->IsCanPlayAll = true;
    ASSERT_TRUE(RunUntil([this] { return Start()->isShow; }, 10));
    EXPECT_FALSE(BadgeShown("ToyByName"));
    Click(TilePath("ToyByName"));
    EXPECT_EQ(ads->rewards, 0);
    EXPECT_EQ(Settings()->NameLevelPlay(), "ToyByName");
}

TEST_F(LaunchTest, TheRandomButtonCanStartALockedToy) {
    // With the locked toy alone in the catalogue, the random pick has one possible result.
    ToyCatalogue::Set({DefaultToys()[1]});
    BootToHome();
    Click("BootMgr/ViewMgr/StartView/SafeArea/ButtonRandom");
    EXPECT_EQ(ads->rewards, 0);
    EXPECT_EQ(Settings()->NameLevelPlay(), "ToyByName");
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "ToyByName"; }, 2));
}

TEST_F(LaunchTest, TheRandomButtonPicksAmongAllItsToys) {
    BootToHome();
    auto* random =
        tb::FindObject("BootMgr/ViewMgr/StartView/SafeArea/ButtonRandom")->GetComponent<ButtonRandom>();
    ASSERT_EQ(random->_lstBtnScene.size(), 2u);
    // The seed makes the picks repeatable. With two equally likely toys, 20 picks would miss one
    // of them about once in 500,000 seeds.
    tb::Random::InitState(7);
    bool seen[2] = {false, false};
    for (int i = 0; i < 20; ++i) {
        random->OnRandomPlay();
        seen[Settings()->NameLevelPlay() == "ToyByName" ? 1 : 0] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(LaunchTest, TheHomeSceneLoadsARewardedAdUnlessPlayAllIsOn) {
    BootToHome();
    EXPECT_EQ(ads->rewardLoads, 1);

    // Cleared so that the second boot's loads are counted alone.
    ads->rewardLoads = 0;
    Launch();
    Frames(1);
    Settings()->IsCanPlayAll = true;
    ASSERT_TRUE(RunUntil([this] { return Start()->isShow; }, 10));
    EXPECT_EQ(ads->rewardLoads, 0);
}

TEST_F(LaunchTest, TheAutomationLaunchGoesThroughTheToyLaunch) {
    BootToHome();
    // ToyByName is locked and no reward is ready, so its start shows that the script's launch is
    // not held back by the lock.
    tb::ScriptParseResult parsed = tb::ParseScript("launch ToyByName\nwait 2\n", "launch.script");
    ASSERT_TRUE(parsed.Ok());
    engine->RunScript(parsed.ToScript());
    Seconds(2.2f);
    ASSERT_NE(engine->Automation(), nullptr);
    EXPECT_FALSE(engine->Automation()->Failed()) << engine->Automation()->Error();
    EXPECT_EQ(ActiveScene(), "ToyByName");
    EXPECT_TRUE(Current(ViewIndex::PlayView));
    EXPECT_EQ(Settings()->NameLevelPlay(), "ToyByName");

    // An unknown toy must fail the script and be named in the error, not pass silently.
    engine->RunScript(tb::ParseScript("launch NoSuchToy\n", "bad.script").ToScript());
    Frames(2);
    EXPECT_TRUE(engine->Automation()->Failed());
    EXPECT_NE(engine->Automation()->Error().find("NoSuchToy"), std::string::npos);
}

}  // namespace
