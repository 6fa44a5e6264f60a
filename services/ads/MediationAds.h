#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdError.h"
#include "platform/sdk/AdInfo.h"
#include "platform/sdk/Subscription.h"
#include "services/ads/IAds.h"

namespace tb::sdk {
class AdNetwork;
}

// The ads back-end over the ad-mediation SDK: picks the ad-unit ids, starts the SDK, loads each
// format and loads it again after every show, retries failed loads after 2, 4, 8 … 64 s of game
// time, turns the SDK's events into the completions AdsControl promised, and reports
// impressions and paid revenue to analytics. Not a component: its delays run on AdsControl.
// The SDK key and the ids are build settings and are never logged.
class MediationAds final : public IAds {
public:
    // The mediation platform's name in the impression reports.
    static constexpr const char* kPlatformName = "TambloMediation";

    // Takes the key and the built-in ids from the build settings.
    MediationAds();
    ~MediationAds() override;

    void Init(std::function<void()> callback) override;
    void Show_Interstitial(std::function<void()> actionCallback) override;
    void Show_Banner_OnGame() override;
    void OnShowAppOpenAds(std::function<void()> callback) override;
    void Show_Reward(std::function<void()> callBackDone, std::function<void()> callBackFail) override;
    void Hide_Banner_OnGame() override;
    void LoadRewardedAd() override;
    bool IsInterReady() override;
    bool IsRewardReady() override;
    bool IsAppOpenAdsReady() override;
    // Loaded, or a load is in flight.
    bool IsAppOpenAdsComing() override;

    // Stored version_code "1": the built-in ids; anything else: the stored admob_inter,
    // admob_reward and admob_banner. The key and the app-open id are always the built-in ones.
    void OnCheck_IdAds();
    void InitializeAppOpen();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void LoadInterstitial();
    void LoadAppOpen();

    // 2 raised to min(6, attempt) seconds.
    static float RetryDelay(int attempt);

    std::string AppOpenAdUnitId;
    std::string MediationSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    bool isRewardLoaded = false;
    bool isBannerLoaded = false;
    bool isBannerShowing = false;
    bool isShowingAds = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int appopenRetryAttempt = 0;

private:
    void OnSdkInitialized();
    void OnInterstitialLoadFailed(const tb::sdk::AdError& error);
    void OnRewardedLoadFailed(const tb::sdk::AdError& error);
    void OnAppOpenLoadFailed();
    void OnInterstitialClosed();
    void OnRewardedReceivedReward();
    void OnRewardedDisplayFailed();
    void OnRewardedHidden();
    void OnBannerLoaded();
    void OnBannerRevenuePaid(const tb::sdk::AdInfo& info);
    void OnAppOpenClosed();
    static void ReportView(const tb::sdk::AdInfo& info);
    static void ReportRevenue(const tb::sdk::AdInfo& info);
    // Runs `action` after `seconds` of game time on AdsControl, while this back-end lives.
    void Later(float seconds, std::function<void(MediationAds&)> action);
    void Subscribe(tb::sdk::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    std::function<void()> _callBackOpenAds;
    std::function<void()> _currentCall;
    std::function<void()> _currentCallFail;
    std::vector<tb::sdk::Subscription> subscriptions_;
    bool interstitialSubscribed_ = false;
    bool rewardedSubscribed_ = false;
    bool appOpenSubscribed_ = false;
    bool bannerCreated_ = false;
    // From an app-open load request to its loaded or load-failed event.
    bool appOpenLoading_ = false;
    // Delayed steps hold a weak link to it, so one that comes due after this back-end is gone
    // does nothing.
    std::shared_ptr<MediationAds*> self_;
};
