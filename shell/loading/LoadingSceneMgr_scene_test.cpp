/*
 * Checks the loading overlay's timing by running frames until a condition holds and comparing the
 * game time that passed with the sum of the expected stages. Most of the tests start the shell
 * through the fixture and steer app-open ads through the flags of its ads object. One builds a
 * bare engine instead, to reach a first load by index that no home load came before. The text test
 * needs neither and calls the formatter directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/LoadingSceneMgr.h"
#include "shell/testing/ShellTest.h"

namespace {

// Stages begin and end on frame boundaries, so the timing checks allow a few frames: 3 * kFrame is
// 0.05 s.
constexpr float kFrame = 1.0f / 60.0f;

class LoadingTest : public ShellTest {
protected:
    // The first game time at which `what` holds, running frames; -1 if it never does in `limit` s.
    float TimeWhen(const std::function<bool()>& what, float limit = 10) {
        return RunUntil(what, limit) ? Now() : -1.0f;
    }
    std::string Label() const { return Loading()->progressLB->GetText(); }
};

TEST(LoadingProgressText, RoundsTheAmountTimesAHundredHalvesToEven) {
    struct Case {
        float amount;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they give true halves, 12.5 and 37.5. Rounding
    // halves up would turn the first into 13, and rounding them down would turn the second into
    // 37; only rounding to even gives 12 and 38.
    for (const Case c : {Case{0.1f, "10%"}, Case{0.9f, "90%"}, Case{1.0f, "100%"}, Case{0.0f, "0%"},
                         Case{0.125f, "12%"}, Case{0.375f, "38%"}}) {
        EXPECT_EQ(LoadingSceneMgr::FormatProgress(c.amount), c.text) << c.amount;
    }
}

TEST_F(LoadingTest, HomeLoadWithoutAnAppOpenAdClimbsTo90WaitsTwoAndAHalfSecondsThenEnds) {
    Launch();
    // Loading() is tested first because the manager may not exist yet in the first frames.
    ASSERT_TRUE(RunUntil([this] { return Loading() && Loading()->OverlayShowing(); }, 1));
    EXPECT_EQ(Label(), "10%");
    EXPECT_TRUE(Loading()->_typeLoading_1->ActiveSelf());
    EXPECT_FALSE(Loading()->_typeLoading_2->ActiveSelf());

    const float sceneIn = TimeWhen([this] { return ActiveScene() == "Home"; });
    // Stops here if the scene never came in, as -1 would make the later time differences
    // meaningless.
    ASSERT_GE(sceneIn, 0);
    const float at90 = TimeWhen([this] { return Label() == "90%"; });
    EXPECT_NEAR(at90 - sceneIn, 0.5f, 3 * kFrame);
    // 2.4 s is just inside the 2.5 s limit of the ad wait, so the label must still stand at 90%.
    Seconds(2.4f);
    EXPECT_EQ(Label(), "90%") << "waits for an app-open ad";
    EXPECT_TRUE(Loading()->OverlayShowing());

    const float hidden = TimeWhen([this] { return !Loading()->OverlayShowing(); });
    // Climb, ad wait and last stretch add up to 3.25 s after the scene came in.
    EXPECT_NEAR(hidden - sceneIn, 0.5f + 2.5f + 0.25f, 4 * kFrame);
    EXPECT_EQ(Label(), "100%");
    EXPECT_FALSE(Loading()->_typeLoading_1->ActiveSelf());
    EXPECT_TRUE(Loading()->_typeLoading_2->ActiveSelf());
    EXPECT_TRUE(Loading()->isStart);
    EXPECT_EQ(ads->appOpens, 0);
}

TEST_F(LoadingTest, HomeLoadWaitsOnlyWhileAnAppOpenAdCanStillCome) {
    // None can come (ads off, the SDK not started yet): 90% and straight on.
    ads->appOpenComing = false;
    Launch();
    float sceneIn = TimeWhen([this] { return ActiveScene() == "Home"; });
    float hidden = TimeWhen([this] { return !Loading()->OverlayShowing(); });
    // With no ad to wait for, only the climb and the last stretch remain, 0.75 s in all.
    EXPECT_NEAR(hidden - sceneIn, 0.5f + 0.25f, 4 * kFrame);
    EXPECT_TRUE(Loading()->isStart);
    EXPECT_EQ(ads->appOpens, 0);

    // One was loading and the load found no fill a second into the wait.
    ads->appOpenComing = true;
    Launch();
    sceneIn = TimeWhen([this] { return ActiveScene() == "Home"; });
    TimeWhen([this] { return Label() == "90%"; });
    Seconds(1.0f);
    EXPECT_TRUE(Loading()->OverlayShowing());
    ads->appOpenComing = false;
    hidden = TimeWhen([this] { return !Loading()->OverlayShowing(); });
    // The wait ends when the ad stops coming, one second in, so the total is 1.75 s and not 3.25
    // s.
    EXPECT_NEAR(hidden - sceneIn, 0.5f + 1.0f + 0.25f, 4 * kFrame);
}

TEST_F(LoadingTest, HomeLoadShowsAReadyAppOpenAdAndWaitsForItToClose) {
    ads->appOpenReady = true;
    // Keeps the ad open until CloseAppOpen, so the time it stays up is under the test's control.
    ads->holdAppOpen = true;
    Launch();
    const float sceneIn = TimeWhen([this] { return ActiveScene() == "Home"; });
    const float shown = TimeWhen([this] { return ads->appOpens == 1; });
    EXPECT_NEAR(shown - sceneIn, 0.5f, 3 * kFrame) << "no 2.5 s wait when an ad is ready";
    EXPECT_EQ(Label(), "90%");

    Seconds(1.0f);
    EXPECT_TRUE(Loading()->OverlayShowing()) << "the overlay waits while the ad is up";
    // isStart turns true only in the ad's closing callback, and that is what holds the routine at
    // 90%.
    EXPECT_FALSE(Loading()->isStart);
    ads->CloseAppOpen();
    const float closed = Now();
    const float hidden = TimeWhen([this] { return !Loading()->OverlayShowing(); });
    EXPECT_NEAR(hidden - closed, 0.25f, 3 * kFrame);
    EXPECT_TRUE(Loading()->isStart);
    EXPECT_TRUE(Loading()->_typeLoading_2->ActiveSelf());
}

TEST_F(LoadingTest, ToyLoadByIndexKeepsLookTwoUpForAtLeastOneSecond) {
    // Booting to the home scene leaves look 2 active, so this load takes the minimum-time branch
    // and not the percentage tween.
    BootToHome();
    bool called = false;
    const float start = Now();
    Loading()->LoadSceneByIndex(kToyIndex, [&] { called = true; });
    const float sceneIn = TimeWhen([this] { return ActiveScene() == "ToyByIndex"; });
    // Shows that the full second measured below comes from the minimum and not from a slow load.
    EXPECT_LT(sceneIn - start, 0.1f) << "the scene itself loads in a few frames";
    EXPECT_TRUE(Loading()->OverlayShowing());
    EXPECT_TRUE(Loading()->_typeLoading_2->ActiveSelf());
    EXPECT_FALSE(called);

    const float hidden = TimeWhen([this] { return !Loading()->OverlayShowing(); });
    EXPECT_GE(hidden - start, 1.0f);
    EXPECT_LT(hidden - start, 1.0f + 3 * kFrame);
    EXPECT_TRUE(called) << "the callback runs just before the overlay goes";
}

TEST_F(LoadingTest, ToyLoadByNameAfterBootAnimatesForHalfASecond) {
    BootToHome();
    const float start = Now();
    Loading()->LoadSceneByName("ToyByName");
    EXPECT_FLOAT_EQ(Loading()->timeChange, 0.5f);
    EXPECT_EQ(Label(), "10%");
    const float sceneIn = TimeWhen([this] { return ActiveScene() == "ToyByName"; });
    const float hidden = TimeWhen([this] { return !Loading()->OverlayShowing(); });
    // Measured from the scene coming in, because the tween starts only after the load is done.
    EXPECT_NEAR(hidden - sceneIn, 0.5f, 3 * kFrame);
    EXPECT_EQ(Label(), "100%");
    EXPECT_TRUE(Loading()->_typeLoading_2->ActiveSelf()) << "a load by name leaves the looks alone";
    EXPECT_GT(hidden - start, 0.5f);
}

TEST_F(LoadingTest, FirstLoadByIndexUnderLookOneAnimatesOneAndAHalfSecondsThenSwitchesLooks) {
    // A game started straight into a load by index (no home load before it).
    engine = std::make_unique<tb::Engine>();
    tb::TweenSystem::Install(*engine);
    tb::UiSystem::Install(*engine);
    engine->Scenes().Register(kToyIndex, "ToyByIndex", [](tb::Scene&) {});
    tb::SceneObject* object = tb::SceneObject::CreateWith<tb::RectTransform>("LoadingSceneMgr");
    // The routine runs on this object, so it must survive the scene switch that the routine itself
    // causes.
    tb::Scenes::DontDestroyOnLoad(object);
    LoadingSceneMgr* loading = object->AddComponent<LoadingSceneMgr>();
    BuildLoadingOverlay(*loading);

    const float start = Now();
    loading->LoadSceneByIndex(kToyIndex);
    // timeChange starts at 0.5 and no frame has run since the call, so reading 1.5 here shows that
    // the routine runs up to its first wait inside LoadSceneByIndex.
    EXPECT_FLOAT_EQ(loading->timeChange, 1.5f);
    EXPECT_EQ(Label(), "10%");
    const float hidden = TimeWhen([loading] { return !loading->OverlayShowing(); });
    EXPECT_NEAR(hidden - start, 1.5f, 4 * kFrame);
    EXPECT_EQ(Label(), "100%");
    EXPECT_TRUE(loading->isStart);
    EXPECT_FALSE(loading->_typeLoading_1->ActiveSelf());
    EXPECT_TRUE(loading->_typeLoading_2->ActiveSelf());
}

TEST_F(LoadingTest, TheWayHomeShowsTheHomeViewOnlyOnceTheHomeSceneIsActive) {
    BootToHome();
    PlayToy("ToyByIndex");
    Views()->HideCurrentView();
    // Starts false, so a callback that never runs fails the test just as one that runs too early
    // does.
    bool homeActiveAtCallback = false;
    Loading()->LoadSceneByIndex(1, [&] {
        homeActiveAtCallback = ActiveScene() == "Home";
        Views()->SwitchView(ViewIndex::StartView);
    });
    ASSERT_TRUE(RunUntil([this] { return !Loading()->OverlayShowing(); }, 3));
    EXPECT_TRUE(homeActiveAtCallback);
    Seconds(0.3f);
    EXPECT_TRUE(Current(ViewIndex::StartView));
}

}  // namespace
