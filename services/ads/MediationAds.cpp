/*
 * Runs the full-screen formats through one cycle: a load request, a loaded or failed event, a
 * show, then a close that asks for the next load. Init settles the ids, connects the start event
 * and starts the SDK; that event connects the handlers of each format, those of interstitials and
 * banners after a delay. The show methods park the caller's callbacks in members and raise
 * isShowingAds; the event handlers lower it and run what was parked. Interstitial and rewarded ads
 * share _currentCall, which works because the flag admits one full-screen ad at a time. Displayed
 * and paid events become analytics records.
 */
#include "services/ads/MediationAds.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/data/DataAPIController.h"
#include "core/data/DataBaseModel.h"
#include "core/pattern/InvokeGuarded.h"
#include "core/settings/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/base/StringUtil.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AttributionAdRevenue.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/notify/CrashReportInit.h"

using tb::sdk::AdError;
using tb::sdk::AdInfo;
using tb::sdk::AdNetwork;

namespace {

// Counted from the SDK's start event. The app-open load does not wait for it, so that request goes
// out first.
constexpr float kInterstitialStartDelay = 3.0f;
constexpr float kBannerViewDelay = 2.0f;

// The SDK of the running engine; made with its defaults when the application installed none.
AdNetwork* Network() {
    // An installed network wins, so one set up earlier with its own configuration is the one used.
    // The result is null when none is installed and no engine is running, which is why callers
    // test it.
    if (AdNetwork* network = AdNetwork::Current()) return network;
    tb::Engine* engine = tb::Engine::Current();
    return engine ? &AdNetwork::Install(*engine) : nullptr;
}

// An empty callback is skipped, so callers may pass {} for a completion they do not need.
void Call(const std::function<void()>& fn, const char* what) {
    if (fn) InvokeGuarded(fn, what);
}

// Without a CrashReportInit instance the exception is dropped, so a failed retry step does not
// depend on crash reporting being there.
void ReportException(const std::exception& e) {
    if (CrashReportInit* crash = CrashReportInit::Instance()) crash->OnSendMetadataCloud(e);
}

}  // namespace

// The ids start as the built-in ones and stay so until Init runs OnCheck_IdAds. self_ is the only
// lasting owner of the pointer to this object; delayed steps take weak links to it.
MediationAds::MediationAds()
    : AppOpenAdUnitId(BuildSettings::Current().AppOpenAdUnitId()),
      MediationSdkKey(BuildSettings::Current().AdSdkKey()),
      InterstitialAdUnitId(BuildSettings::Current().InterstitialAdUnitId()),
      RewardedAdUnitId(BuildSettings::Current().RewardedAdUnitId()),
      BannerAdUnitId(BuildSettings::Current().BannerAdUnitId()),
      self_(std::make_shared<MediationAds*>(this)) {}

// Members are destroyed in reverse order of declaration, so self_ goes first and delayed steps can
// no longer lock it while the rest is torn down.
MediationAds::~MediationAds() = default;

// The handlers raise their counter before asking, so the first failure waits 2 s: attempt 1 gives
// 2, 3 gives 8, 6 gives 64 and 9 is cut to 6, again 64. Zero or a negative attempt gives 1 s.
float MediationAds::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, std::max(0, attempt))));
}

// Without an AdsControl the action is dropped, not run at once. The action receives the back-end
// as an argument after the weak link has been locked, so lambdas passed here should use that
// argument and not capture this.
void MediationAds::Later(float seconds, std::function<void(MediationAds&)> action) {
    AdsControl* ads = AdsControl::Instance();
    if (!ads) return;
    ads->CallDeLayAction(seconds, [weak = std::weak_ptr<MediationAds*>(self_), action = std::move(action)] {
        if (auto self = weak.lock()) action(**self);
    });
}

// ---- IAds --------------------------------------------------------------------------------------

void MediationAds::Init(std::function<void()> callback) {
    // The ids must be settled before the SDK starts, because the start event leads straight to
    // load requests that use them.
    OnCheck_IdAds();
    if (AdNetwork* network = Network()) {
        // Connected before InitializeSdk, so the start event finds its handler even if it is
        // raised during that call.
        Subscribe(network->OnSdkInitializedEvent.Connect([this] { OnSdkInitialized(); }));
        network->SetSdkKey(MediationSdkKey);
        network->InitializeSdk();
    }
    // Runs whether or not there was a network to start, so the caller's own start-up goes on
    // without ads.
    Call(callback, "The ads back-end's Init callback");
}

void MediationAds::Show_Interstitial(std::function<void()> actionCallback) {
    if (isShowingAds) {
        // The ad on screen holds _currentCall (a rewarded ad's reward among them); the SDK would
        // refuse this one anyway, and its failure would clear isShowingAds under the other ad.
        Call(actionCallback, "An interstitial's completion");
        return;
    }
    AdNetwork* network = Network();
    if (network && network->IsInterstitialReady(InterstitialAdUnitId)) {
        // Flag and callback are in place before the SDK is asked, so a close or failure event
        // finds both, however early it comes.
        isShowingAds = true;
        _currentCall = std::move(actionCallback);
        network->ShowInterstitial(InterstitialAdUnitId);
        return;
    }
    // Nothing is ready. Drops whatever is still parked, such as the reward of a rewarded ad that
    // was closed early, and completes this request directly. No load is asked for here; the close
    // and load-failure handlers do that.
    _currentCall = nullptr;
    Call(actionCallback, "An interstitial's completion");
}

// isBannerShowing records what the game wants, not what is visible. Asked for before the banner
// has loaded, only the wish is stored, and OnBannerLoaded acts on it.
void MediationAds::Show_Banner_OnGame() {
    if (isBannerLoaded) {
        if (AdNetwork* network = Network()) network->ShowBanner(BannerAdUnitId);
    }
    isBannerShowing = true;
}

void MediationAds::OnShowAppOpenAds(std::function<void()> callback) {
    if (isShowingAds) {
        Call(callback, "An app-open ad's completion");
        return;
    }
    _callBackOpenAds = std::move(callback);
    isShowingAds = true;
    if (AdNetwork* network = Network()) network->ShowAppOpenAd(AppOpenAdUnitId);
}

// A refused request touches neither _currentCall nor _currentCallFail, so the callbacks of an ad
// already on screen survive it.
void MediationAds::Show_Reward(std::function<void()> callBackDone, std::function<void()> callBackFail) {
    AdNetwork* network = Network();
    if (!isShowingAds && network && network->IsRewardedAdReady(RewardedAdUnitId)) {
        isShowingAds = true;
        _currentCall = std::move(callBackDone);
        _currentCallFail = std::move(callBackFail);
        network->ShowRewardedAd(RewardedAdUnitId);
        return;
    }
    Call(callBackFail, "A rewarded ad's failure callback");
}

void MediationAds::Hide_Banner_OnGame() {
    if (isBannerLoaded) {
        if (AdNetwork* network = Network()) network->HideBanner(BannerAdUnitId);
    }
    // Cleared even when no banner has loaded yet, so that OnBannerLoaded leaves a late one hidden.
    isBannerShowing = false;
}

// isRewardLoaded is set when the load is requested, not when it succeeds, so a second call during
// the load asks for nothing. A failed load, a failed display and a close each clear it; unless it
// is cleared first, a reload returns at once.
void MediationAds::LoadRewardedAd() {
    if (isRewardLoaded) return;
    isRewardLoaded = true;
    tb::LogInfo("Loading...");
    if (AdNetwork* network = Network()) network->LoadRewardedAd(RewardedAdUnitId);
}

bool MediationAds::IsInterReady() {
    if (isShowingAds) return false;
    AdNetwork* network = Network();
    return network && network->IsInterstitialReady(InterstitialAdUnitId);
}

bool MediationAds::IsRewardReady() {
    if (isShowingAds) return false;
    AdNetwork* network = Network();
    return network && network->IsRewardedAdReady(RewardedAdUnitId);
}

bool MediationAds::IsAppOpenAdsReady() {
    if (isShowingAds) return false;
    AdNetwork* network = Network();
    return network && network->IsAppOpenAdReady(AppOpenAdUnitId);
}

// Ignores isShowingAds, unlike IsAppOpenAdsReady: an ad loaded behind another full-screen ad still
// counts as coming while it is not yet ready to show.
bool MediationAds::IsAppOpenAdsComing() {
    if (appOpenLoading_) return true;
    AdNetwork* network = Network();
    return network && network->IsAppOpenAdReady(AppOpenAdUnitId);
}

// ---- start-up ----------------------------------------------------------------------------------

void MediationAds::OnCheck_IdAds() {
    std::shared_ptr<AppInfor> app;
    if (DataAPIController* data = DataAPIController::Instance()) app = data->GetAppInfo();
    // With no data controller or no stored record, a newly created default record decides which
    // ids are used.
    if (!app) app = DataBaseModel::CreateAppInfor();
    const BuildSettings& build = BuildSettings::Current();
    // Trimmed before comparing, so " 1 " also selects the built-in ids, while an empty code
    // selects the stored ones.
    if (tb::Trim(app->version_code) == "1") {
        InterstitialAdUnitId = build.InterstitialAdUnitId();
        RewardedAdUnitId = build.RewardedAdUnitId();
        BannerAdUnitId = build.BannerAdUnitId();
    } else {
        InterstitialAdUnitId = app->admob_inter;
        RewardedAdUnitId = app->admob_reward;
        BannerAdUnitId = app->admob_banner;
    }
    MediationSdkKey = build.AdSdkKey();
    AppOpenAdUnitId = build.AppOpenAdUnitId();
}

// The rewarded step only connects handlers; its first load waits for a call to LoadRewardedAd. The
// app-open load is requested here at once.
void MediationAds::OnSdkInitialized() {
    InitializeAppOpen();
    Later(kInterstitialStartDelay, [](MediationAds& ads) {
        ads.InitializeInterstitialAds();
        ads.InitializeBannerAds();
    });
    InitializeRewardedAds();
}

void MediationAds::InitializeAppOpen() {
    AdNetwork* network = Network();
    if (!network) return;
    // Guards the handlers, not the load: a repeated call asks for another load but does not
    // connect twice, which would count each failure twice and start two retries.
    if (!appOpenSubscribed_) {
        appOpenSubscribed_ = true;
        auto& events = network->AppOpen;
        Subscribe(events.OnAdLoadedEvent.Connect([this](const std::string&, const AdInfo&) {
            appOpenLoading_ = false;
            appopenRetryAttempt = 0;
        }));
        Subscribe(events.OnAdLoadFailedEvent.Connect([this](const std::string&, const AdError&) {
            // Cleared before the retry is scheduled, so IsAppOpenAdsComing answers false during
            // the wait.
            appOpenLoading_ = false;
            OnAppOpenLoadFailed();
        }));
        Subscribe(
            events.OnAdHiddenEvent.Connect([this](const std::string&, const AdInfo&) { OnAppOpenClosed(); }));
        Subscribe(events.OnAdDisplayFailedEvent.Connect(
            [this](const std::string&, const AdError&, const AdInfo&) { OnAppOpenClosed(); }));
    }
    LoadAppOpen();
}

void MediationAds::InitializeInterstitialAds() {
    AdNetwork* network = Network();
    if (!network) return;
    if (!interstitialSubscribed_) {
        interstitialSubscribed_ = true;
        auto& events = network->Interstitial;
        Subscribe(events.OnAdLoadedEvent.Connect([this](const std::string&, const AdInfo&) {
            tb::LogInfo("Loaded");
            tb::LogInfo("Interstitial loaded");
            interstitialRetryAttempt = 0;
        }));
        Subscribe(events.OnAdLoadFailedEvent.Connect(
            [this](const std::string&, const AdError& error) { OnInterstitialLoadFailed(error); }));
        Subscribe(events.OnAdDisplayedEvent.Connect(
            [](const std::string&, const AdInfo& info) { ReportView(info); }));
        // A failed display ends like a close, so the caller's completion still runs and the flag
        // does not stay raised.
        Subscribe(events.OnAdDisplayFailedEvent.Connect(
            [this](const std::string&, const AdError&, const AdInfo&) { OnInterstitialClosed(); }));
        Subscribe(events.OnAdHiddenEvent.Connect(
            [this](const std::string&, const AdInfo&) { OnInterstitialClosed(); }));
        Subscribe(events.OnAdRevenuePaidEvent.Connect(
            [](const std::string&, const AdInfo& info) { ReportRevenue(info); }));
    }
    LoadInterstitial();
}

void MediationAds::InitializeRewardedAds() {
    AdNetwork* network = Network();
    // Here the flag guards the whole method, since there is no load to repeat.
    if (!network || rewardedSubscribed_) return;
    rewardedSubscribed_ = true;
    auto& events = network->Rewarded;
    Subscribe(events.OnAdLoadedEvent.Connect(
        [this](const std::string&, const AdInfo&) { rewardedRetryAttempt = 0; }));
    Subscribe(events.OnAdLoadFailedEvent.Connect(
        [this](const std::string&, const AdError& error) { OnRewardedLoadFailed(error); }));
    Subscribe(
        events.OnAdDisplayedEvent.Connect([](const std::string&, const AdInfo& info) { ReportView(info); }));
    Subscribe(events.OnAdReceivedRewardEvent.Connect(
        [this](const std::string&, const tb::sdk::AdReward&, const AdInfo&) { OnRewardedReceivedReward(); }));
    Subscribe(events.OnAdDisplayFailedEvent.Connect(
        [this](const std::string&, const AdError&, const AdInfo&) { OnRewardedDisplayFailed(); }));
    Subscribe(
        events.OnAdHiddenEvent.Connect([this](const std::string&, const AdInfo&) { OnRewardedHidden(); }));
    Subscribe(events.OnAdRevenuePaidEvent.Connect(
        [](const std::string&, const AdInfo& info) { ReportRevenue(info); }));
}

void MediationAds::InitializeBannerAds() {
    AdNetwork* network = Network();
    if (!network || bannerCreated_) return;
    bannerCreated_ = true;
    auto& events = network->Banner;
    // Handlers are connected before CreateBanner, which sets off the banner's load, so its loaded
    // event is not missed.
    Subscribe(
        events.OnAdLoadedEvent.Connect([this](const std::string&, const AdInfo&) { OnBannerLoaded(); }));
    Subscribe(events.OnAdRevenuePaidEvent.Connect(
        [this](const std::string&, const AdInfo& info) { OnBannerRevenuePaid(info); }));
    network->CreateBanner(BannerAdUnitId, tb::sdk::BannerPosition::BottomCenter);
    network->SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
    network->SetBannerBackgroundColor(BannerAdUnitId, tb::Color(0, 0, 0, 1));
}

void MediationAds::LoadInterstitial() {
    if (AdNetwork* network = Network()) network->LoadInterstitial(InterstitialAdUnitId);
}

void MediationAds::LoadAppOpen() {
    AdNetwork* network = Network();
    if (!network) return;
    // Raised before the request, so a result delivered during the call clears it and is not
    // overwritten afterwards.
    appOpenLoading_ = true;
    network->LoadAppOpenAd(AppOpenAdUnitId);
}

// ---- events ------------------------------------------------------------------------------------

void MediationAds::OnInterstitialLoadFailed(const AdError& error) {
    try {
        ++interstitialRetryAttempt;
        const float delay = RetryDelay(interstitialRetryAttempt);
        // Once per run of failures: the retries that follow (every 64 s at most, for ever with
        // `--ads off`) would repeat the same line until a load succeeds.
        if (interstitialRetryAttempt == 1)
            tb::LogWarning("Interstitial failed to load with error code: ", error.message);
        Later(delay, [](MediationAds& ads) { ads.LoadInterstitial(); });
    } catch (const std::exception& e) {
        ReportException(e);
    }
}

void MediationAds::OnRewardedLoadFailed(const AdError& error) {
    try {
        ++rewardedRetryAttempt;
        const float delay = RetryDelay(rewardedRetryAttempt);
        // Must be cleared before the retry comes due, because LoadRewardedAd does nothing while it
        // is set.
        isRewardLoaded = false;
        if (rewardedRetryAttempt == 1)
            tb::LogWarning("Rewarded ad failed to load with error code: ",
                           tb::sdk::AdErrorCodeName(error.code));
        Later(delay, [](MediationAds& ads) { ads.LoadRewardedAd(); });
    } catch (const std::exception& e) {
        ReportException(e);
    }
}

void MediationAds::OnAppOpenLoadFailed() {
    try {
        ++appopenRetryAttempt;
        // Same waits as the other formats, but without a log line.
        Later(RetryDelay(appopenRetryAttempt), [](MediationAds& ads) { ads.LoadAppOpen(); });
    } catch (...) {
    }
}

// The flag is lowered and the callback moved out before it runs, so a completion that asks for
// another show is not refused and its new callback is not wiped. The next load follows the
// completion.
void MediationAds::OnInterstitialClosed() {
    isShowingAds = false;
    Call(std::exchange(_currentCall, nullptr), "An interstitial's completion");
    LoadInterstitial();
}

// isShowingAds stays raised because the ad is still on screen: an interstitial asked for inside
// the reward callback completes at once without showing. Dropping the failure callback means an
// earned reward is not followed by a failure.
void MediationAds::OnRewardedReceivedReward() {
    std::function<void()> reward = std::exchange(_currentCall, nullptr);
    _currentCallFail = nullptr;
    Call(reward, "A rewarded ad's reward callback");
}

// Both parked callbacks are cleared before the failure one runs. If that callback calls
// LoadRewardedAd itself, the call at the end finds isRewardLoaded set and asks for nothing more.
void MediationAds::OnRewardedDisplayFailed() {
    isShowingAds = false;
    std::function<void()> fail = std::exchange(_currentCallFail, nullptr);
    _currentCall = nullptr;
    isRewardLoaded = false;
    Call(fail, "A rewarded ad's failure callback");
    LoadRewardedAd();
}

// Runs neither callback: an earned reward was paid while the ad was up, and a player who left
// early gets nothing.
void MediationAds::OnRewardedHidden() {
    isShowingAds = false;
    tb::LogInfo("Rewarded ad dismissed");
    isRewardLoaded = false;
    LoadRewardedAd();
}

void MediationAds::OnBannerLoaded() {
    isBannerLoaded = true;
    if (!isBannerShowing) return;
    if (AdNetwork* network = Network()) network->ShowBanner(BannerAdUnitId);
}

// The delayed report captures its own copy of the info, because the event's reference need not
// outlive this call.
void MediationAds::OnBannerRevenuePaid(const AdInfo& info) {
    try {
        ReportRevenue(info);
        // The view goes two seconds later from AdsControl, so leaving the toy does not lose it.
        if (AdsControl* ads = AdsControl::Instance())
            ads->CallDeLayAction(kBannerViewDelay, [info] { ReportView(info); });
    } catch (...) {
    }
}

void MediationAds::OnAppOpenClosed() {
    isShowingAds = false;
    // Kept after the call, until the next app-open show replaces it.
    Call(_callBackOpenAds, "An app-open ad's completion");
    LoadAppOpen();
}

// Sends the ad's format but not its placement; ReportRevenue sends the placement but not the
// format. Without an AnalyticsMgr the view is dropped.
void MediationAds::ReportView(const AdInfo& info) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) {
        analytics->Analytics_SendEvent_ViewAds(info.revenue, "USD", kPlatformName, info.networkName,
                                               info.adUnitIdentifier, info.adFormat);
    }
}

void MediationAds::ReportRevenue(const AdInfo& info) {
    tb::sdk::AttributionAdRevenue record;
    record.source = tb::sdk::AttributionAdRevenue::kSourceMediation;
    record.revenue = info.revenue;
    record.currency = "USD";
    record.adRevenueNetwork = info.networkName;
    record.adRevenueUnit = info.adUnitIdentifier;
    record.adRevenuePlacement = info.placement;
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->Analytics_SendEvent_AdRevenue(record);
}
