/*
 * Drives MediationAds against a simulated ad network on engine time, mostly through AdsControl as
 * the game does. Boot installs the network, builds the managers and starts the back-end; tests
 * then advance the clock and compare load counts, flags, callback counters and sent events. Apart
 * from the id test, each test needs Boot first, since it fills the network, ads and mediation
 * pointers. The run lengths add up known delays: the SDK starts at 0.5 s, the interstitial and
 * banner loads go out 3 s later and take 1 s, so they land at about 4.5 s.
 */
#include "services/ads/MediationAds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/ui/UiSystem.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/notify/CrashReportInit.h"
#include "services/testing/ServicesTest.h"

namespace {

using tb::sdk::AdFormat;
using tb::sdk::AdNetwork;
using tb::sdk::AdNetworkConfig;

// Starts at 0.5 s, loads take 1 s, ads close only when told to.
AdNetworkConfig Quick() {
    AdNetworkConfig config;
    // About 31 years of game time, far beyond the length of these tests, so an ad stays up until
    // CloseAd.
    config.autoCloseSeconds = 1e9;
    config.seed = 1;
    return config;
}

// The three pointers own nothing and are null until Boot. The back-end belongs to AdsControl,
// which is reached through the scene.
class MediationAdsTest : public ServicesTest {
protected:
    AdNetwork* network = nullptr;
    AdsControl* ads = nullptr;
    MediationAds* mediation = nullptr;

    MediationAdsTest() { tb::UiSystem::Install(*engine); }
    // The factory is static and would outlive the test, so it is emptied for the tests that
    // follow.
    ~MediationAdsTest() override { AdsControl::SetBackendFactory({}); }

    // The boot object's managers and AdsControl.Init with MediationAds, over a network with
    // `config`; `edit` changes the stored AppInfor first.
    void Boot(AdNetworkConfig config = Quick(), std::function<void(AppInfor&)> edit = {}) {
        // Installed before the back-end starts, so MediationAds finds this network and does not
        // make one with default settings.
        network = &AdNetwork::Install(*engine, config);
        MakeManagers();
        model->CreateData();
        // The edit is written back before Init, which is when OnCheck_IdAds reads the record.
        if (edit) {
            std::shared_ptr<AppInfor> app = api->GetAppInfo();
            edit(*app);
            api->UpdateAppInfor(app);
        }
        tb::SceneObject* boot = nullptr;
        {
            // The whole tree is created and the hub's type set inside one scope, before the boot
            // object is handed on.
            tb::BuildScope scope;
            boot = tb::SceneObject::Create("Boot");
            ads = tb::SceneObject::Create("AdsControl", &boot->GetTransform())->AddComponent<AdsControl>();
            AnalyticsMgr* hub =
                tb::SceneObject::Create("AnalyticsMgr", &boot->GetTransform())->AddComponent<AnalyticsMgr>();
            hub->_currentType = AnalyticsType::All;
            tb::SceneObject::Create("CrashReportInit", &boot->GetTransform())
                ->AddComponent<CrashReportInit>();
        }
        // Keeps AdsControl and the analytics hub alive across scene loads; the banner revenue test
        // depends on it.
        tb::Scenes::DontDestroyOnLoad(boot);
        // Must come before Init, because the back-end is fetched right after it. The cast below
        // relies on this factory making a MediationAds.
        AdsControl::SetBackendFactory([] { return std::make_unique<MediationAds>(); });
        ads->Init({});
        mediation = static_cast<MediationAds*>(ads->Backend());
        ASSERT_NE(mediation, nullptr);
        // The hub starts at its first frame; the cloud SDK's own events land from its worker
        // thread, so they are waited for here rather than turning up in a later check.
        engine->RunFrames(1);
        tb::sdk::CloudAnalytics::WaitForChecks();
    }
    // Until the SDK has started and every format has had its first load.
    void UntilLoaded() { engine->RunSeconds(4.6f); }
    double Now() const { return tb::Time::time(); }
    // Starts from the current configuration, so only the fill rate changes and the timings chosen
    // at Boot stay.
    void SetFill(float fill) {
        AdNetworkConfig config = network->Config();
        config.fillRate = fill;
        network->SetConfig(config);
    }
};

TEST_F(MediationAdsTest, StoredVersionOneMeansTheBuiltInIdsAndAnythingElseTheStoredOnes) {
    struct Case {
        const char* versionCode;
        bool builtIn;
    };
    MakeManagers();
    model->CreateData();
    // The padded code shows that blanks are trimmed; the empty and non-numeric ones show that
    // whatever is not "1" selects the stored ids without an error.
    for (const Case& c :
         {Case{"1", true}, Case{" 1 ", true}, Case{"2", false}, Case{"", false}, Case{"x", false}}) {
        std::shared_ptr<AppInfor> app = api->GetAppInfo();
        app->version_code = c.versionCode;
        app->admob_inter = "1111111111111111";
        app->admob_reward = "2222222222222222";
        app->admob_banner = "3333333333333333";
        api->UpdateAppInfor(app);
        // Built directly, without Init, so no SDK starts: OnCheck_IdAds only fills in the id
        // members.
        MediationAds adapter;
        adapter.OnCheck_IdAds();
        const BuildSettings& build = BuildSettings::Current();
        EXPECT_EQ(adapter.InterstitialAdUnitId, c.builtIn ? build.InterstitialAdUnitId() : "1111111111111111")
            << c.versionCode;
        EXPECT_EQ(adapter.RewardedAdUnitId, c.builtIn ? build.RewardedAdUnitId() : "2222222222222222");
        EXPECT_EQ(adapter.BannerAdUnitId, c.builtIn ? build.BannerAdUnitId() : "3333333333333333");
        EXPECT_EQ(adapter.AppOpenAdUnitId, build.AppOpenAdUnitId());
        EXPECT_EQ(adapter.MediationSdkKey, build.AdSdkKey());
    }
}

TEST_F(MediationAdsTest,
       StartUpLoadsTheAppOpenAdAtOnceTheInterstitialAndBannerThreeSecondsLaterAndNoRewardedAd) {
    Boot();
    engine->RunSeconds(0.6f);  // the SDK has started
    EXPECT_EQ(network->LoadRequests(AdFormat::AppOpen), 1);
    EXPECT_EQ(network->LoadRequests(AdFormat::Interstitial), 0);
    // The clock is now at about 3.55 s, just past the 0.5 s start plus the 3 s delay, so both
    // requests are out but their ads are not loaded.
    engine->RunSeconds(2.95f);
    EXPECT_EQ(network->LoadRequests(AdFormat::Interstitial), 1);
    EXPECT_EQ(network->LoadRequests(AdFormat::Banner), 1);
    EXPECT_EQ(network->BannerExtraParameter(mediation->BannerAdUnitId, "adaptive_banner"), "true");
    EXPECT_EQ(network->BannerBackgroundColor(mediation->BannerAdUnitId), tb::Color(0, 0, 0, 1));
    // Requested at about 3.5 s with a 1 s load, the ads arrive at about 4.5 s; the clock is at
    // about 4.65 s.
    engine->RunSeconds(1.1f);
    EXPECT_TRUE(mediation->IsAppOpenAdsReady());
    EXPECT_TRUE(mediation->IsInterReady());
    EXPECT_FALSE(network->IsBannerVisible(mediation->BannerAdUnitId)) << "created hidden";
    EXPECT_EQ(network->LoadRequests(AdFormat::Rewarded), 0) << "the first rewarded load waits for the game";

    // The second call finds isRewardLoaded already set and sends no request, so the count stays at
    // one.
    mediation->LoadRewardedAd();
    mediation->LoadRewardedAd();
    EXPECT_EQ(network->LoadRequests(AdFormat::Rewarded), 1);
    engine->RunSeconds(1.1f);
    EXPECT_TRUE(mediation->IsRewardReady());
}

TEST_F(MediationAdsTest, FailedLoadsRetryAfterTwoFourEightUpToSixtyFourSecondsAndASuccessResetsTheWait) {
    AdNetworkConfig config = Quick();
    config.fillRate = 0;
    // Loads fail without taking time, so the gap between two failures is the retry wait alone.
    config.loadSeconds = 0;
    Boot(config);
    tb::ScopedLogCapture log;
    std::vector<double> failures;
    tb::sdk::Subscription watch = network->Interstitial.OnAdLoadFailedEvent.Connect(
        [&](const std::string&, const tb::sdk::AdError&) { failures.push_back(Now()); });
    // The first interstitial request goes out at about 3.5 s and fails at once.
    engine->RunSeconds(3.6f);
    ASSERT_EQ(failures.size(), 1u);
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    for (double wait : expected) {
        // The extra 0.1 s adds up to 0.7 s over the seven rounds, still shorter than the next
        // wait, so each round sees one new failure.
        engine->RunSeconds(static_cast<float>(wait) + 0.1f);
        ASSERT_GE(failures.size(), 2u);
        EXPECT_NEAR(failures.back() - failures[failures.size() - 2], wait, 0.05);
    }
    // One first failure plus the seven retries. The counter goes on to 8 although the wait stopped
    // growing at 6.
    EXPECT_EQ(failures.size(), 8u);
    EXPECT_EQ(mediation->interstitialRetryAttempt, 8);
    EXPECT_EQ(log.Count(tb::LogLevel::Warning, "Interstitial failed to load"), 1u)
        << "said once, not at every retry";

    SetFill(1);
    // Covers one more capped wait, so the pending retry comes due and is filled this time.
    engine->RunSeconds(64.1f);
    EXPECT_TRUE(mediation->IsInterReady());
    EXPECT_EQ(mediation->interstitialRetryAttempt, 0);

    // The next load after a show fails once more: its wait starts again at 2 s.
    bool closed = false;
    ads->Show_Interstitial([&] { closed = true; });
    // Changed after the show, so the ad on screen is unaffected and the reload after its close is
    // the one that fails.
    SetFill(0);
    engine->RunSeconds(5.1f);
    network->CloseAd();
    engine->RunFrames(2);
    EXPECT_TRUE(closed);
    // The reload's failure is already recorded by now, so it is the entry at before - 1, and the
    // next failure should follow it by 2 s.
    const std::size_t before = failures.size();
    engine->RunSeconds(2.1f);
    ASSERT_EQ(failures.size(), before + 1);
    EXPECT_NEAR(failures.back() - failures[before - 1], 2.0, 0.05);
    EXPECT_EQ(log.Count(tb::LogLevel::Warning, "Interstitial failed to load"), 2u) << "a new run of failures";
}

TEST_F(MediationAdsTest, ARewardedAdClosedEarlyCallsNeitherActionAndTheNextOneStartsLoading) {
    Boot();
    UntilLoaded();
    mediation->LoadRewardedAd();
    engine->RunSeconds(1.1f);
    int done = 0, fail = 0;
    ads->Show_Reward([&] { ++done; }, [&] { ++fail; });
    EXPECT_TRUE(mediation->isShowingAds);
    // Closes the ad before its countdown ends, so no reward has been earned.
    engine->RunSeconds(2);
    network->CloseAd();
    engine->RunFrames(2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(fail, 0);
    EXPECT_FALSE(mediation->isShowingAds);
    EXPECT_TRUE(mediation->isRewardLoaded) << "the next rewarded ad is loading";
    EXPECT_EQ(network->LoadRequests(AdFormat::Rewarded), 2);

    // Gives the reload that began at the close its 1 s to finish, so the second show has an ad.
    engine->RunSeconds(1.1f);
    ads->Show_Reward([&] { ++done; }, [&] { ++fail; });
    engine->RunSeconds(5.1f);
    EXPECT_EQ(done, 1) << "the reward comes at the end of the countdown, before the ad closes";
    network->CloseAd();
    engine->RunFrames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(fail, 0);
}

TEST_F(MediationAdsTest, NoFullScreenAdIsAskedForWhileARewardedAdIsOnScreen) {
    // With no gap, the toy that a reward unlocks launches, and asks for an interstitial, while
    // the rewarded ad is still up.
    Boot(Quick(), [](AppInfor& app) { app.inter_delay = "0"; });
    UntilLoaded();
    mediation->LoadRewardedAd();
    engine->RunSeconds(1.1f);
    ASSERT_TRUE(mediation->IsInterReady());
    // A baseline: an interstitial that was shown would load its successor on closing, so an
    // unchanged count means none was.
    const int interLoads = network->LoadRequests(AdFormat::Interstitial);
    int rewards = 0, fails = 0, launches = 0, early = 0;
    ads->Show_Reward(
        [&] {
            ++rewards;
            // Asked for from inside the reward callback, when the reward is paid but isShowingAds
            // is still set.
            ads->Show_Interstitial([&] { ++launches; });
        },
        [&] { ++fails; });
    engine->RunSeconds(1);
    ads->Show_Interstitial([&] { ++early; });  // during the countdown
    EXPECT_EQ(early, 1) << "completes at once";
    EXPECT_FALSE(ads->IsRewardReady());
    EXPECT_FALSE(ads->IsAppOpenAdsReady());
    // With the second already run this makes 5.2 s, past the end of the rewarded countdown.
    engine->RunSeconds(4.2f);
    EXPECT_EQ(rewards, 1) << "the early request did not take the reward's place";
    EXPECT_EQ(launches, 1) << "the launch went on at once";
    engine->RunFrames(2);
    EXPECT_EQ(network->ShowingFormat(), AdFormat::Rewarded);
    EXPECT_TRUE(mediation->isShowingAds);
    EXPECT_EQ(network->LoadRequests(AdFormat::Interstitial), interLoads) << "no interstitial was shown";

    network->CloseAd();
    engine->RunFrames(2);
    EXPECT_FALSE(mediation->isShowingAds);
    EXPECT_EQ(fails, 0);
    bool closed = false;
    ads->Show_Interstitial([&] { closed = true; });
    engine->RunFrames(1);
    EXPECT_EQ(network->ShowingFormat(), AdFormat::Interstitial) << "the next one may come once it is gone";
    engine->RunSeconds(5.1f);
    network->CloseAd();
    engine->RunFrames(2);
    EXPECT_TRUE(closed);
}

TEST_F(MediationAdsTest, AnAdThatFailsToDisplayCompletesLikeOneThatClosed) {
    AdNetworkConfig config = Quick();
    // Loads still succeed; it is the show that ends in the display-failed event.
    config.displayFailure = tb::sdk::AdErrorCode::Unspecified;
    Boot(config);
    UntilLoaded();
    mediation->LoadRewardedAd();
    engine->RunSeconds(1.1f);
    int interDone = 0, rewardDone = 0, rewardFail = 0;
    ads->Show_Interstitial([&] { ++interDone; });
    engine->RunFrames(2);
    EXPECT_EQ(interDone, 1);
    // A show refused because isShowingAds was stuck would also call the failure action, so the
    // rewarded load count at the end matters: only the display-failed path loads again.
    ads->Show_Reward([&] { ++rewardDone; }, [&] { ++rewardFail; });
    engine->RunFrames(2);
    EXPECT_EQ(rewardDone, 0);
    EXPECT_EQ(rewardFail, 1);
    EXPECT_FALSE(mediation->isShowingAds);
    EXPECT_EQ(network->LoadRequests(AdFormat::Interstitial), 2) << "the next one loads";
    EXPECT_EQ(network->LoadRequests(AdFormat::Rewarded), 2);
}

TEST_F(MediationAdsTest, AnAppOpenAdIsComingOnlyWhileOneIsLoadingOrLoaded) {
    AdNetworkConfig config = Quick();
    config.fillRate = 0;
    Boot(config);
    EXPECT_FALSE(ads->IsAppOpenAdsComing()) << "the SDK has not started";
    engine->RunSeconds(0.6f);
    EXPECT_TRUE(ads->IsAppOpenAdsComing()) << "the first load is in flight";
    // The load requested at 0.5 s failed at about 1.5 s and the clock is at 1.6 s, inside the 2 s
    // retry wait.
    engine->RunSeconds(1.0f);
    EXPECT_FALSE(ads->IsAppOpenAdsComing()) << "no fill, the retry not begun";
    SetFill(1);
    // The retry went out at about 3.5 s, so at 3.6 s it is in flight; it lands at about 4.5 s,
    // inside the next 1.1 s.
    engine->RunSeconds(2.0f);
    EXPECT_TRUE(ads->IsAppOpenAdsComing()) << "the retry is loading";
    EXPECT_FALSE(ads->IsAppOpenAdsReady());
    engine->RunSeconds(1.1f);
    EXPECT_TRUE(ads->IsAppOpenAdsReady());
    EXPECT_TRUE(ads->IsAppOpenAdsComing());
}

TEST_F(MediationAdsTest, NoAppOpenAdIsReadyWhileAnInterstitialIsOnScreen) {
    Boot();
    UntilLoaded();
    ASSERT_TRUE(network->IsAppOpenAdReady(mediation->AppOpenAdUnitId));
    EXPECT_TRUE(ads->IsAppOpenAdsReady());
    bool closed = false;
    ads->Show_Interstitial([&] { closed = true; });
    engine->RunFrames(1);
    // The network still calls its app-open ad ready, so the false answer below comes from the
    // back-end's isShowingAds.
    EXPECT_TRUE(network->IsAppOpenAdReady(mediation->AppOpenAdUnitId));
    EXPECT_FALSE(ads->IsAppOpenAdsReady());
    engine->RunSeconds(5.1f);
    network->CloseAd();
    engine->RunFrames(2);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(ads->IsAppOpenAdsReady());
}

TEST_F(MediationAdsTest, TheBannerShowsOnceItLoadsIfItIsStillWanted) {
    Boot();
    engine->RunSeconds(1);
    ads->Show_Banner_OnGame();  // before the banner exists
    // The clock reaches 4.6 s, just after the banner loads; OnBannerLoaded finds the stored wish
    // and shows it.
    engine->RunSeconds(3.6f);
    EXPECT_TRUE(network->IsBannerVisible(mediation->BannerAdUnitId)) << "shown without a further call";
    ads->Hide_Banner_OnGame();
    EXPECT_FALSE(network->IsBannerVisible(mediation->BannerAdUnitId));
}

TEST_F(MediationAdsTest, ABannerHiddenBeforeItLoadsStaysHidden) {
    Boot();
    engine->RunSeconds(1);
    ads->Show_Banner_OnGame();
    ads->Hide_Banner_OnGame();
    engine->RunSeconds(3.6f);
    // Checked first, so that a hidden banner means the wish was withdrawn and not that the load is
    // still pending.
    EXPECT_TRUE(mediation->isBannerLoaded);
    EXPECT_FALSE(network->IsBannerVisible(mediation->BannerAdUnitId));
}

TEST_F(MediationAdsTest, ABannersRevenueGoesAtOnceAndItsViewTwoSecondsLaterAfterTheToyWasLeft) {
    engine->Scenes().Register(1, "Home", [](tb::Scene&) { tb::SceneObject::Create("HomeScene"); });
    engine->Scenes().Register(2, "Toy", [](tb::Scene&) { tb::SceneObject::Create("ToyScene"); });
    Boot();
    engine->Scenes().LoadScene(2);
    engine->RunSeconds(4.6f);
    // Discards what start-up sent, so the next reading holds the banner's events alone.
    NewEvents();
    ads->Show_Banner_OnGame();  // the toy's first frame
    engine->RunFrames(1);
    EXPECT_EQ(
        NewEvents(),
        (std::vector<std::string>{
            R"(attribution ad_revenue {"source":"mediation_sdk","revenue":0.0004,"currency":"USD","network":"Tamblo Test Network","ad_unit":"04dba41ecccc3fc1","placement":""})"}));
    ads->Hide_Banner_OnGame();  // the player goes home
    engine->Scenes().LoadScene(1);
    // Still short of the 2 s delay, so the view has not been sent; the next 0.15 s takes the clock
    // past it.
    engine->RunSeconds(1.9f);
    EXPECT_TRUE(NewEvents().empty());
    engine->RunSeconds(0.15f);
    const std::string view =
        R"({"ad_platform":"TambloMediation","ad_source":"Tamblo Test Network","ad_unit_name":"04dba41ecccc3fc1","ad_format":"BANNER","value":0.0004,"currency":"USD"})";
    // One view makes two cloud events with the same fields, and it arrives although the toy's
    // scene is gone.
    EXPECT_EQ(NewEvents(),
              (std::vector<std::string>{"cloud ad_impression2 " + view, "cloud ad_impression " + view}));
}

TEST_F(MediationAdsTest, AnInterstitialReportsItsViewAndItsRevenue) {
    Boot();
    UntilLoaded();
    NewEvents();
    ads->Show_Interstitial({});
    engine->RunFrames(1);
    const std::vector<std::string> events = NewEvents();
    // Two cloud events for the view and one attribution record. The displayed event is handled
    // before the paid one, so the revenue comes last.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].rfind("cloud ad_impression2 ", 0), 0u);
    EXPECT_NE(events[0].find(R"("ad_format":"INTER")"), std::string::npos);
    EXPECT_NE(events[0].find(R"("ad_platform":"TambloMediation")"), std::string::npos);
    EXPECT_EQ(events[2].rfind("attribution ad_revenue ", 0), 0u);
}

}  // namespace
