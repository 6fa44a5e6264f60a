#pragma once

#include <functional>
#include <memory>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Routine.h"
#include "services/ads/IAds.h"

// The one place that decides whether an ad may be shown. Callers always get their completion
// back exactly once, ad or no ad. The switches and the pacing come from the stored remote
// configuration, read once at Init; everything else goes to the back-end. Lives on the boot
// object, so its timed actions outlive scene loads. The game clock is the engine's scaled time.
//
// Before Init, and for as long as no back-end is installed, every show request completes at
// once, every readiness query is false and banner requests do nothing.
class AdsControl : public SingletonComponent<AdsControl> {
public:
    using BackendFactory = std::function<std::unique_ptr<IAds>()>;

    // What Init creates as the back-end; none until the ad adapter is installed.
    static void SetBackendFactory(BackendFactory factory);

    // Reads the configuration, creates the back-end and starts it; `callback` runs before Init
    // returns, whatever the SDK does.
    void Init(std::function<void()> callback);
    void CheckConfig();

    void Show_Interstitial(std::function<void()> actionCallback);
    void Show_Reward(std::function<void()> callBackDone, std::function<void()> callBackFail);
    bool IsRewardReady();
    void LoadRewardedAd();
    bool IsAppOpenAdsReady();
    // An app-open ad is loaded or loading; false without a back-end. Waiting for one is
    // pointless otherwise.
    bool IsAppOpenAdsComing();
    // An app-open ad if one is loaded; `onHiddentAppOpenAds` runs once, when it closes or at
    // once when there is none.
    void ShowAdIfReady(std::function<void()> onHiddentAppOpenAds = {});
    void Show_Banner_OnGame();
    void Hide_Banner_OnGame();

    // Calls `action` after `time` seconds of game time (0 or less: the next frame). Each call is
    // independent; there is no cancel.
    void CallDeLayAction(float time, std::function<void()> action);
    // The timed action itself, for callers that start it on AdsControl: StartRoutine(DelayAction(…)).
    static tb::Routine DelayAction(float time, std::function<void()> action);

    // The resume rule: coming back lets the next interstitial wait a third of the gap less.
    void OnApplicationPause(bool paused) override;

    // Game-clock time of the last full-screen ad; negative: the next interstitial need not wait.
    float LastFullScreenAdTime() const { return _timeShowInters; }
    float InterstitialGap() const { return DefaultTimeShow; }
    bool BannerSwitch() const { return isShowBanner; }
    bool InterstitialSwitch() const { return isShowInter; }
    IAds* Backend() const { return _ads.get(); }

    void DumpFields(nlohmann::json& out) const override;

private:
    bool InterstitialAllowedNow() const;
    static float Now();

    std::unique_ptr<IAds> _ads;
    float _timeShowInters = -1;
    float DefaultTimeShow = 30;
    bool isShowBanner = true;
    bool isShowInter = true;
};
