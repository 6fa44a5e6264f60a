/*
 * Boots AdsControl on a running engine with a scripted back-end and checks when ads are shown,
 * when callbacks come back and how stored settings change both. The fixture and the back-end share
 * one State, so a test can flip readiness and read the recorded calls after Init has handed the
 * back-end to AdsControl. Settings are read once, in Init, so a test that changes them calls
 * StoreAppInfor before Boot. From there RunUntil moves the game clock to either side of a pacing
 * limit and Interstitial reports whether an ad came up.
 */
#include "services/ads/AdsControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/CoreTest.h"
#include "platform/engine/Time.h"

namespace {

// A back-end whose readiness the test sets. Interstitials and rewarded ads complete at once;
// an app-open ad stays on screen until the test closes it.
struct ScriptedAds final : IAds {
    // AdsControl owns the back-end through a unique_ptr, so whatever the test needs to see lives
    // here, behind a shared_ptr. It therefore outlasts the back-end when AdsControl is destroyed.
    struct State {
        bool interReady = true, rewardReady = true, appOpenReady = true;
        bool doubleComplete = false;  // a faulty back-end that completes twice
        std::vector<std::string> calls;
        std::function<void()> openAd;  // the completion of the app-open ad on screen
    };
    explicit ScriptedAds(std::shared_ptr<State> s) : state(std::move(s)) {}
    std::shared_ptr<State> state;

    void Init(std::function<void()> action) override {
        state->calls.push_back("Init");
        action();
    }
    // AdsControl hands over a wrapped completion whose copies share one pending function. The
    // second call under doubleComplete finds it already taken and does nothing.
    void Show_Interstitial(std::function<void()> done) override {
        state->calls.push_back("Show_Interstitial");
        done();
        if (state->doubleComplete) done();
    }
    void Show_Banner_OnGame() override { state->calls.push_back("Show_Banner_OnGame"); }
    void OnShowAppOpenAds(std::function<void()> closed) override {
        state->calls.push_back("OnShowAppOpenAds");
        state->openAd = std::move(closed);
    }
    void Show_Reward(std::function<void()> done, std::function<void()>) override {
        state->calls.push_back("Show_Reward");
        done();
    }
    void Hide_Banner_OnGame() override { state->calls.push_back("Hide_Banner_OnGame"); }
    void LoadRewardedAd() override { state->calls.push_back("LoadRewardedAd"); }
    // Recorded because AdsControl asks this last, after the switch and the gap. An entry therefore
    // proves that both let the request through, even when no ad follows.
    bool IsInterReady() override {
        state->calls.push_back("IsInterReady");
        return state->interReady;
    }
    bool IsRewardReady() override { return state->rewardReady; }
    bool IsAppOpenAdsReady() override { return state->appOpenReady; }
};

class AdsControlTest : public CoreTest {
protected:
    std::shared_ptr<ScriptedAds::State> backend = std::make_shared<ScriptedAds::State>();
    AdsControl* ads = nullptr;

    // The factory is a static that outlives the test. Left set, it would give a later Boot(false)
    // a back-end, and its lambda would keep this test's State alive.
    ~AdsControlTest() override { AdsControl::SetBackendFactory({}); }

    // The managers under one surviving boot object, the save record made, then AdsControl.Init.
    void Boot(bool withBackend = true) {
        // The factory has to be set before Init, which calls it once; setting it later has no
        // effect on this AdsControl.
        if (withBackend) {
            AdsControl::SetBackendFactory([s = backend] { return std::make_unique<ScriptedAds>(s); });
        }
        MakeManagers();
        tb::SceneObject* boot = tb::SceneObject::Create("Boot");
        ads = tb::SceneObject::Create("AdsControl", &boot->GetTransform())->AddComponent<AdsControl>();
        tb::Scenes::DontDestroyOnLoad(boot);
        // The record must exist before Init reads the switches and the gap from it.
        model->CreateData();
        bool called = false;
        ads->Init([&] { called = true; });
        EXPECT_TRUE(called);
    }
    // Takes a plain function pointer, so the lambda passed in cannot capture anything. Call it
    // before Boot, since it replaces the engine and the objects made so far go with the old one.
    void StoreAppInfor(void (*edit)(AppInfor&)) {
        MakeManagers();
        model->CreateData();
        std::shared_ptr<AppInfor> app = api->GetAppInfo();
        edit(*app);
        api->UpdateAppInfor(app);
        // The next launch reads what was stored.
        engine.reset();
        // The reset above comes first so that the old engine is gone before the new one is
        // constructed; a plain assignment would build the second while the first still existed.
        engine = std::make_unique<tb::Engine>();
    }
    // The target is an absolute clock time, not a duration, and a time already passed runs no
    // frames. The small tolerance keeps rounding in the summed frame times from costing an extra
    // frame.
    void RunUntil(double seconds) {
        while (engine->Clock().time + 1e-9 < seconds) engine->Frame();
    }
    // Asks for an interstitial; true when one was shown. The callback must come back once either way.
    bool Interstitial() {
        // The completion arrives with or without an ad, so only a rise in the recorded calls tells
        // the two apart.
        const size_t before = Shown("Show_Interstitial");
        int completions = 0;
        ads->Show_Interstitial([&] { ++completions; });
        EXPECT_EQ(completions, 1) << "at t=" << tb::Time::time();
        return Shown("Show_Interstitial") > before;
    }
    size_t Shown(const std::string& call) const {
        return static_cast<size_t>(std::count(backend->calls.begin(), backend->calls.end(), call));
    }
};

TEST_F(AdsControlTest, WithoutABackEndEveryRequestCompletesAtOnce) {
    Boot(false);
    EXPECT_EQ(ads->Backend(), nullptr);
    int done = 0, fail = 0, hidden = 0;
    ads->Show_Interstitial([&] { ++done; });
    ads->Show_Reward([&] { ++done; }, [&] { ++fail; });
    ads->ShowAdIfReady([&] { ++hidden; });
    ads->ShowAdIfReady();
    ads->Show_Banner_OnGame();
    ads->Hide_Banner_OnGame();
    ads->LoadRewardedAd();
    // One completion comes from the interstitial. The rewarded request takes its failure path
    // instead, so it adds to fail and not to done.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(ads->IsRewardReady());
    EXPECT_FALSE(ads->IsAppOpenAdsReady());
    EXPECT_FLOAT_EQ(ads->LastFullScreenAdTime(), -1.0f);
}

TEST_F(AdsControlTest, PacingTimelineOfAFreshInstall) {
    Boot();
    EXPECT_EQ(backend->calls.front(), "Init");
    engine->Frame();
    const float first = tb::Time::time();
    EXPECT_TRUE(Interstitial()) << "inter_start 0: the first toy may show one at once";

    // With the default gap of 30, an ad at first blocks the next until the clock passes first +
    // 30: ten seconds on is too early, 31 is enough.
    RunUntil(first + 10);
    EXPECT_FALSE(Interstitial());
    RunUntil(first + 31);
    EXPECT_TRUE(Interstitial());

    RunUntil(100);
    bool rewarded = false;
    ads->Show_Reward([&] { rewarded = true; }, [] { ADD_FAILURE() << "reward failed"; });
    EXPECT_TRUE(rewarded);
    const float rewardTime = ads->LastFullScreenAdTime();
    EXPECT_NEAR(rewardTime, 100.0f, 0.02f);
    // The reward stamped 100, and 129 - 30 = 99 is not yet past it. At 131 the result is 101, so
    // the gap is over.
    RunUntil(129);
    EXPECT_FALSE(Interstitial()) << "the rewarded ad restarted the gap";

    // Past the gap but nothing loaded: the callback still comes, the pacing is untouched.
    RunUntil(131);
    backend->interReady = false;
    const size_t asked = Shown("IsInterReady");
    EXPECT_FALSE(Interstitial());
    EXPECT_EQ(Shown("IsInterReady"), asked + 1) << "the gap had passed";
    EXPECT_FLOAT_EQ(ads->LastFullScreenAdTime(), rewardTime);
    backend->interReady = true;

    // The game clock stands still while the game is away, so the return comes at second 500.
    RunUntil(500);
    engine->NotifyPause(true);
    engine->RunFrames(30);
    engine->NotifyPause(false);
    engine->Frame();  // the resume is delivered at the start of this frame
    // The resume moves the stamp to 500 - 30 / 3 = 490, so the next ad is allowed once the clock
    // passes 520.
    RunUntil(519);
    EXPECT_FALSE(Interstitial());
    RunUntil(521);
    EXPECT_TRUE(Interstitial()) << "allowed two thirds of the gap after the resume";
}

TEST_F(AdsControlTest, InterStartOneHoldsTheFirstInterstitialForTheStoredGap) {
    StoreAppInfor([](AppInfor& app) {
        app.inter_start = "1";
        app.inter_delay = " 45 ";
    });
    Boot();
    // The stored text has spaces around it and is trimmed before parsing. Init stamps the boot
    // time, close to 0, so 44 is still inside the gap and 46 is past it.
    EXPECT_FLOAT_EQ(ads->InterstitialGap(), 45.0f);
    RunUntil(10);
    EXPECT_FALSE(Interstitial());
    RunUntil(44);
    EXPECT_FALSE(Interstitial());
    RunUntil(46);
    EXPECT_TRUE(Interstitial());
}

TEST_F(AdsControlTest, AppOpenAdRestartsTheGapWhenItClosesAndFocusComesBackSafely) {
    Boot();
    RunUntil(190);
    int hidden = 0;
    ads->ShowAdIfReady([&] { ++hidden; });
    EXPECT_EQ(hidden, 0);
    EXPECT_FLOAT_EQ(ads->LastFullScreenAdTime(), -1.0f) << "the gap starts when the ad closes";
    RunUntil(200);
    // Taking the completion out of State lets the test decide the moment of closing. The stamp
    // becomes 200, which blocks 229 and allows 231.
    std::function<void()> close = std::exchange(backend->openAd, nullptr);
    close();
    EXPECT_EQ(hidden, 1);
    RunUntil(229);
    EXPECT_FALSE(Interstitial());
    RunUntil(231);
    EXPECT_TRUE(Interstitial());

    // An ad that closes after AdsControl has gone still reports to its caller, and nothing else.
    ads->ShowAdIfReady([&] { ++hidden; });
    // The app-open ad came up right after an interstitial because ShowAdIfReady checks readiness
    // only, not the gap. Its completion holds a Ref to AdsControl, which is tested before the
    // stamp is written.
    close = std::exchange(backend->openAd, nullptr);
    tb::Destroy(&ads->Owner());
    engine->Frame();
    close();
    EXPECT_EQ(hidden, 2);
}

TEST_F(AdsControlTest, AFaultyBackEndCannotCompleteTwice) {
    Boot();
    backend->doubleComplete = true;
    EXPECT_TRUE(Interstitial());  // counts the completions: exactly one
}

TEST_F(AdsControlTest, RewardWithoutAnAdFailsAtOnceAndLeavesThePacing) {
    Boot();
    backend->rewardReady = false;
    int fail = 0;
    ads->Show_Reward([] { ADD_FAILURE(); }, [&] { ++fail; });
    EXPECT_EQ(fail, 1);
    // The failure path returns before the stamp is written, so a reward that never played does not
    // delay the next interstitial.
    EXPECT_FLOAT_EQ(ads->LastFullScreenAdTime(), -1.0f);
    EXPECT_EQ(Shown("Show_Reward"), 0u);
    ads->LoadRewardedAd();
    EXPECT_EQ(Shown("LoadRewardedAd"), 1u);
    backend->rewardReady = true;
    ads->LoadRewardedAd();
    EXPECT_EQ(Shown("LoadRewardedAd"), 1u) << "one is ready already";
}

// The four strings are stored as they stand; the remaining fields are what AdsControl must make of
// them. waitsFromBoot means Init stamped the current time instead of -1.
struct ConfigCase {
    const char* name;
    std::string showBanner, showInter, interStart, interDelay;
    bool bannerOn, interOn, waitsFromBoot;
    float gap;
};

class AdsConfigTest : public AdsControlTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(AdsConfigTest, SwitchesAndGapComeFromTheStoredRecord) {
    // Static so that the captureless lambda below can read it. The assignment is separate because
    // a static's initialiser runs once, and later cases would then repeat the first one's values.
    static ConfigCase current;
    current = GetParam();
    StoreAppInfor([](AppInfor& app) {
        app.admob_show_banner = current.showBanner;
        app.admob_show_inter = current.showInter;
        app.inter_start = current.interStart;
        app.inter_delay = current.interDelay;
    });
    Boot();
    EXPECT_EQ(ads->BannerSwitch(), current.bannerOn);
    EXPECT_EQ(ads->InterstitialSwitch(), current.interOn);
    EXPECT_EQ(ads->LastFullScreenAdTime() >= 0, current.waitsFromBoot);
    EXPECT_FLOAT_EQ(ads->InterstitialGap(), current.gap);

    ads->Show_Banner_OnGame();
    ads->Hide_Banner_OnGame();
    EXPECT_EQ(Shown("Show_Banner_OnGame"), current.bannerOn ? 1u : 0u);
    EXPECT_EQ(Shown("Hide_Banner_OnGame"), 1u) << "hiding is never gated";
    if (!current.interOn) {
        EXPECT_FALSE(Interstitial());
    }
}

// A switch is on only for exactly "1" after trimming, so "true" and "01" turn it off. Any start
// value but "0", even an empty one, waits from boot. A delay that is negative, not finite or too
// large for a float leaves the gap at 30, while 0 is accepted and removes the wait. The names
// become test name suffixes, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Stored, AdsConfigTest,
    ::testing::Values(ConfigCase{"Defaults", "1", "1", "0", "30", true, true, false, 30},
                      ConfigCase{"Trimmed", " 1\t", "1 ", " 0 ", " 12.5 ", true, true, false, 12.5f},
                      ConfigCase{"TrueIsNotOne", "true", "01", "0", "30", false, false, false, 30},
                      ConfigCase{"EmptyValues", "", "", "", "", false, false, true, 30},
                      ConfigCase{"DelayNotANumber", "0", "1", "2", "soon", false, true, true, 30},
                      ConfigCase{"NegativeDelay", "1", "1", "0", "-5", true, true, false, 30},
                      ConfigCase{"NotFiniteDelay", "1", "1", "0", "nan", true, true, false, 30},
                      ConfigCase{"DelayBeyondFloat", "1", "1", "0", "1e40", true, true, false, 30},
                      ConfigCase{"ZeroDelay", "1", "1", "0", "0", true, true, false, 0}),
    [](const ::testing::TestParamInfo<ConfigCase>& param) { return std::string(param.param.name); });

TEST_F(AdsControlTest, DelayedActionsCountGameTimeAndOutliveSceneLoads) {
    Boot();
    engine->Scenes().Register(1, "Home", [](tb::Scene&) { tb::SceneObject::Create("HomeThing"); });
    std::vector<std::string> fired;
    ads->CallDeLayAction(0, [&] { fired.push_back("zero"); });
    ads->CallDeLayAction(2, [&] { fired.push_back("two"); });
    ads->StartRoutine(AdsControl::DelayAction(1, [&] { fired.push_back("one"); }));
    // An empty action is allowed: the routine waits its time and then calls nothing.
    ads->CallDeLayAction(1.5f, {});
    EXPECT_TRUE(fired.empty()) << "even a zero delay waits for the next frame";
    engine->Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"zero"}));

    engine->Scenes().LoadScene(1);
    tb::Time::SetTimeScale(0.5f);
    engine->RunSeconds(1.0f);  // game time: half a second of it per second of frames
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "one"}));
    // The first run brings about one second of game time, enough for "one" but not for "two".
    // These 1.1 seconds carry the total past 2.
    engine->RunSeconds(1.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "one", "two"}));
    tb::Time::SetTimeScale(1.0f);
    EXPECT_EQ(AdsControl::Instance(), ads);
}

}  // namespace
