/*
 * Drives the ad network through a real engine, stepping time by seconds or frames and comparing
 * the recorded event names in order. The fixture's Start installs the network, subscribes to its
 * events and, unless told not to, waits out the SDK start. Tests then make a call, run just short
 * of or just past a delay, and use Take to check what arrived since the last look. Because events
 * are delivered in a frame, a test has to run at least one before it can see the effect of a call
 * in the list.
 */
#include "platform/sdk/AdNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/testing/SdkTestDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using tb::sdk::AdErrorCode;
using tb::sdk::AdFormat;
using tb::sdk::AdNetwork;
using tb::sdk::AdNetworkConfig;

// 86 letters, the exact length the network accepts as a well-formed key.
const std::string kKey(86, 'k');
constexpr const char* kUnit = "0123456789abcdef";

// Members are destroyed in reverse order: the subscriptions go before the events list their
// handlers write to, and the engine goes before dir.
class AdNetworkTest : public ::testing::Test {
protected:
    tb::sdk::testing::SdkTestDir dir;
    std::unique_ptr<tb::Engine> engine = std::make_unique<tb::Engine>();
    AdNetwork* ads = nullptr;
    std::vector<std::string> events;
    std::vector<tb::sdk::Subscription> subscriptions;

    AdNetworkTest() { tb::UiSystem::Install(*engine); }

    // The network with `config` (quick, and closing only when told unless it says otherwise),
    // every event recorded as "<format>.<event>", started.
    void Start(AdNetworkConfig config = {}, bool initialize = true) {
        // 1e9 seconds puts the automatic close far beyond any run here; left unset, a headless run
        // would close the ad 1 s after its countdown.
        if (!config.autoCloseSeconds) config.autoCloseSeconds = 1e9;
        ads = &AdNetwork::Install(*engine, config);
        Record("inter", ads->Interstitial);
        Record("reward", ads->Rewarded);
        Record("open", ads->AppOpen);
        auto add = [this](const char* name) {
            // The generic second parameter lets one recorder serve events that carry an AdInfo and
            // those that carry an AdError.
            return [this, name](const std::string&, const auto&) { events.push_back(name); };
        };
        subscriptions.push_back(ads->Banner.OnAdLoadedEvent.Connect(add("banner.loaded")));
        subscriptions.push_back(ads->Banner.OnAdLoadFailedEvent.Connect(add("banner.loadFailed")));
        subscriptions.push_back(ads->Banner.OnAdRevenuePaidEvent.Connect(add("banner.revenue")));
        subscriptions.push_back(
            ads->OnSdkInitializedEvent.Connect([this] { events.push_back("sdk.initialized"); }));
        if (!initialize) return;
        ads->SetSdkKey(kKey);
        ads->InitializeSdk();
        // The extra 0.05 s carries the run past the start time, 0.55 s for the default 0.5. The
        // initialised event is then cleared, so tests begin with an empty list.
        engine->RunSeconds(static_cast<float>(config.initSeconds) + 0.05f);
        events.clear();
    }
    // The handlers copy the format name because they outlive this call. The two failure events get
    // recorders of their own that add the error code's name.
    void Record(const std::string& format, tb::sdk::FullScreenAdEvents& e) {
        auto add = [this, format](const char* name) {
            return [this, format, name](const std::string&, const auto&...) {
                events.push_back(format + "." + name);
            };
        };
        subscriptions.push_back(e.OnAdLoadedEvent.Connect(add("loaded")));
        subscriptions.push_back(
            e.OnAdLoadFailedEvent.Connect([this, format](const std::string&, const tb::sdk::AdError& error) {
                events.push_back(format + ".loadFailed " + tb::sdk::AdErrorCodeName(error.code));
            }));
        subscriptions.push_back(e.OnAdDisplayedEvent.Connect(add("displayed")));
        subscriptions.push_back(e.OnAdDisplayFailedEvent.Connect(
            [this, format](const std::string&, const tb::sdk::AdError& error, const tb::sdk::AdInfo&) {
                events.push_back(format + ".displayFailed " + tb::sdk::AdErrorCodeName(error.code));
            }));
        subscriptions.push_back(e.OnAdHiddenEvent.Connect(add("hidden")));
        subscriptions.push_back(e.OnAdClickedEvent.Connect(add("clicked")));
        subscriptions.push_back(e.OnAdRevenuePaidEvent.Connect(add("revenue")));
        subscriptions.push_back(e.OnAdReceivedRewardEvent.Connect(add("reward")));
    }
    // Returns the events and empties the list, so each check sees only what came after the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    tb::Button* ButtonAt(const char* path) {
        tb::SceneObject* o = tb::FindObject(path);
        // Gives null for a missing object as well as a missing button, which lets tests assert
        // that the close button is absent.
        return o ? o->GetComponent<tb::Button>() : nullptr;
    }
};

TEST_F(AdNetworkTest, StartsAfterItsDelayOnlyWithAWellFormedKey) {
    Start({}, false);
    ads->SetSdkKey("short");
    ads->InitializeSdk();
    // Four times the start delay, so a start that was merely slow would have shown by now.
    engine->RunSeconds(2);
    EXPECT_FALSE(ads->IsInitialized());
    ads->SetSdkKey(kKey);
    // Works after the failed attempt because a rejected key leaves the network not initializing.
    ads->InitializeSdk();
    // 0.45 s is short of the 0.5 s delay; the further 0.1 s below passes it.
    engine->RunSeconds(0.45f);
    EXPECT_TRUE(events.empty());
    engine->RunSeconds(0.1f);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(Take(), (std::vector<std::string>{"sdk.initialized"}));
}

TEST_F(AdNetworkTest, ALoadFillsAfterItsDelayAndOneAskedBeforeTheStartWaitsForIt) {
    Start({}, false);
    ads->LoadInterstitial(kUnit);
    ads->SetSdkKey(kKey);
    ads->InitializeSdk();
    engine->RunSeconds(1.4f);  // started at 0.5 s; the load takes 1 s from there
    EXPECT_FALSE(ads->IsInterstitialReady(kUnit));
    // Brings the total to 1.6 s, past the 1.5 s at which the load is due.
    engine->RunSeconds(0.2f);
    EXPECT_TRUE(ads->IsInterstitialReady(kUnit));
    EXPECT_EQ(Take(), (std::vector<std::string>{"sdk.initialized", "inter.loaded"}));
    ads->LoadInterstitial(kUnit);  // already loaded: nothing happens
    engine->RunSeconds(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(AdNetworkTest, LoadsThatDoNotFillFailWithTheConfiguredCode) {
    AdNetworkConfig config;
    config.fillRate = 0;
    config.failureCode = AdErrorCode::NetworkTimeout;
    Start(config);
    ads->LoadRewardedAd(kUnit);
    ads->LoadAppOpenAd("");
    engine->RunSeconds(1.1f);
    // The app-open failure comes first although it was asked for second: an empty id fails in the
    // next frame, while the rewarded load waits its full second.
    EXPECT_EQ(Take(), (std::vector<std::string>{"open.loadFailed InvalidAdUnitId",
                                                "reward.loadFailed NetworkTimeout"}));
    EXPECT_FALSE(ads->IsRewardedAdReady(kUnit));
}

// A script's `ads off` reaches the network through the engine's automation host.
TEST_F(AdNetworkTest, AScriptTurnsTheFillsOffAndOnAgain) {
    // The default fill rate is 1, so the failure below can only come from the switch.
    Start();
    std::string error;
    ASSERT_TRUE(engine->Automator().SetAds(false, error)) << error;
    ads->LoadInterstitial(kUnit);
    engine->RunSeconds(1.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter.loadFailed NoFill"}));
    ASSERT_TRUE(engine->Automator().SetAds(true, error)) << error;
    // The failed load put the unit back to Idle, so the same id can be asked for again.
    ads->LoadInterstitial(kUnit);
    engine->RunSeconds(1.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter.loaded"}));
}

TEST_F(AdNetworkTest, APartialFillRateGivesTheSameSequenceForTheSameSeed) {
    auto run = [this](std::uint32_t seed) {
        AdNetworkConfig config;
        config.fillRate = 0.5f;
        config.seed = seed;
        // With no load delay, each request is decided in the single frame that follows it.
        config.loadSeconds = 0;
        config.countdownSeconds = 0;
        config.autoCloseSeconds = 1e9;
        // Setting the config reseeds the draws, which is what makes the second run comparable.
        // Each run also ends with the unit idle, whether its last load failed or its ad was shown.
        ads->SetConfig(config);
        std::string fills;
        for (int i = 0; i < 24; ++i) {
            ads->LoadInterstitial(kUnit);
            engine->RunFrames(1);
            const bool filled = ads->IsInterstitialReady(kUnit);
            fills += filled ? '1' : '0';
            if (!filled) continue;
            ads->ShowInterstitial(kUnit);  // uses the ad up, so the next load draws again
            // This frame marks the zero-length countdown as done; without it CloseAd would be
            // ignored and the ad would block the next show.
            engine->RunFrames(1);
            ads->CloseAd();
            engine->RunFrames(1);
        }
        return fills;
    };
    Start();
    const std::string first = run(7);
    EXPECT_EQ(run(7), first);
    // Both outcomes must occur, or a sequence of only fills or only failures would pass as
    // repeatable.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

TEST_F(AdNetworkTest, AnInterstitialIsAnOverlayThatClosesOnlyOnceItsCountdownHasRunOut) {
    Start();
    ads->LoadInterstitial(kUnit);
    engine->RunSeconds(1.1f);
    Take();
    ads->ShowInterstitial(kUnit, "home");
    EXPECT_TRUE(ads->IsShowingFullScreenAd());
    EXPECT_FALSE(ads->IsInterstitialReady(kUnit)) << "a shown ad is used up";
    tb::SceneObject* label = tb::FindObject("AdOverlay/Advertisement");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<tb::Text>()->GetText(), "Advertisement");
    engine->RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter.displayed", "inter.revenue"}));

    ASSERT_NE(ButtonAt("AdOverlay/AdContent"), nullptr);
    EXPECT_TRUE(ButtonAt("AdOverlay/AdContent")->Click());
    EXPECT_EQ(ButtonAt("AdOverlay/Close"), nullptr) << "no close button during the countdown";
    // Ignored, as the countdown is still running; the single hidden event at the end confirms it.
    ads->CloseAd();
    engine->RunSeconds(4);
    EXPECT_TRUE(ads->IsShowingFullScreenAd());
    // A little over 4 of the 5 seconds have passed, leaving just under 1.
    EXPECT_GT(ads->CountdownLeft(), 0.5);
    engine->RunSeconds(1.1f);
    ASSERT_NE(ButtonAt("AdOverlay/Close"), nullptr);
    EXPECT_TRUE(ButtonAt("AdOverlay/Close")->Click());
    engine->RunFrames(2);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
    EXPECT_EQ(tb::FindObject("AdOverlay"), nullptr);
    // The click was delivered during the countdown and did not close the ad.
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter.clicked", "inter.hidden"}));
}

TEST_F(AdNetworkTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    Start();
    ads->LoadRewardedAd(kUnit);
    engine->RunSeconds(1.1f);
    ads->ShowRewardedAd(kUnit);
    // Two of the five seconds, so the close below comes before the reward is due.
    engine->RunSeconds(2);
    ASSERT_NE(ButtonAt("AdOverlay/Close"), nullptr) << "a rewarded ad can be closed at any time";
    ButtonAt("AdOverlay/Close")->Click();
    engine->RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward.loaded", "reward.displayed", "reward.revenue",
                                                "reward.hidden"}));

    ads->LoadRewardedAd(kUnit);
    engine->RunSeconds(1.1f);
    ads->ShowRewardedAd(kUnit);
    // 5.1 s passes the countdown, so the reward is already out when the ad is closed by hand.
    engine->RunSeconds(5.1f);
    ads->CloseAd();
    engine->RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward.loaded", "reward.displayed", "reward.revenue",
                                                "reward.reward", "reward.hidden"}));
}

TEST_F(AdNetworkTest, HeadlessRunsCloseAFullScreenAdASecondAfterItsCountdown) {
    AdNetworkConfig config;
    config.autoCloseSeconds.reset();
    Start(config);
    // Start() gave it a patient close; the headless default is what is under test.
    ads->SetConfig(AdNetworkConfig{});
    ads->LoadAppOpenAd(kUnit);
    engine->RunSeconds(1.1f);
    ads->ShowAppOpenAd(kUnit);
    // The close is due at 5 + 1 = 6 s: the ad is still up at 5.9 s and gone at 6.1 s.
    engine->RunSeconds(5.9f);
    EXPECT_TRUE(ads->IsShowingFullScreenAd());
    engine->RunSeconds(0.2f);
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
    EXPECT_EQ(events.back(), "open.hidden");
}

TEST_F(AdNetworkTest, AShowWithoutALoadedAdOrOverAnotherAdFailsToDisplay) {
    Start();
    // Nothing was ever loaded for this id, so this queues a not-ready failure, which the Take
    // below discards.
    ads->ShowInterstitial(kUnit);
    ads->LoadInterstitial(kUnit);
    ads->LoadAppOpenAd(kUnit);
    engine->RunSeconds(1.1f);
    Take();
    ads->ShowInterstitial(kUnit);
    // Refused on the spot, with no frame in between, because the interstitial is on screen as soon
    // as its show call returns.
    ads->ShowAppOpenAd(kUnit);
    engine->RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"inter.displayed", "inter.revenue",
                                                "open.displayFailed FullscreenAdAlreadyShowing"}));
    EXPECT_TRUE(ads->IsAppOpenAdReady(kUnit)) << "the refused ad stays loaded";

    AdNetworkConfig failing;
    failing.displayFailure = AdErrorCode::Unspecified;
    failing.autoCloseSeconds = 1e9;
    ads->SetConfig(failing);
    // Too early to have an effect; the interstitial closes with the second call, after 6 s have
    // passed its 5 s countdown.
    ads->CloseAd();
    engine->RunSeconds(6);
    ads->CloseAd();
    engine->RunFrames(1);
    Take();
    // The app-open ad is still loaded from before the config change, so the failure comes from
    // displayFailure and not from a missing ad.
    ads->ShowAppOpenAd(kUnit);
    engine->RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"open.displayFailed Unspecified"}));
    EXPECT_FALSE(ads->IsShowingFullScreenAd());
}

TEST_F(AdNetworkTest, TheBannerStaysHiddenUntilShownAndEarnsOncePerLoadedAdOnScreen) {
    AdNetworkConfig config;
    config.bannerRefreshSeconds = 10;
    Start(config);
    ads->CreateBanner(kUnit, tb::sdk::BannerPosition::BottomCenter);
    ads->SetBannerBackgroundColor(kUnit, tb::Color(0, 0, 0, 1));
    ads->SetBannerExtraParameter(kUnit, "adaptive_banner", "true");
    engine->RunSeconds(1.1f);
    // No revenue yet: the banner is loaded but has not been shown.
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner.loaded"}));
    EXPECT_FALSE(ads->IsBannerVisible(kUnit));
    EXPECT_EQ(ads->BannerExtraParameter(kUnit, "adaptive_banner"), "true");

    ads->ShowBanner(kUnit);
    engine->RunFrames(1);
    EXPECT_TRUE(ads->IsBannerVisible(kUnit));
    ASSERT_NE(tb::FindObject("AdBanner/Strip"), nullptr);
    // Hiding and showing again leaves the same ad loaded, with its impression already counted.
    ads->HideBanner(kUnit);
    EXPECT_FALSE(ads->IsBannerVisible(kUnit));
    ads->ShowBanner(kUnit);
    engine->RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner.revenue"})) << "the same ad earns once";
    // The banner filled about 1 s after it was created and is due again 10 s later, so this run
    // covers exactly one refresh.
    engine->RunSeconds(10);
    EXPECT_EQ(Take(), (std::vector<std::string>{"banner.loaded", "banner.revenue"}))
        << "a refresh is a new impression";
}

}  // namespace
