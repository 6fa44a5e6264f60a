#pragma once

#include <functional>

// An ads back-end, as AdsControl drives it. Every completion is delivered on the main thread,
// once; "ready" answers are false while the SDK is still starting and while a full-screen ad is
// on screen. One full-screen ad at a time: a show asked for while another is up shows nothing
// and completes at once (a rewarded ad through its failure action).
class IAds {
public:
    virtual ~IAds() = default;

    // Starts the SDK; calls `action` when Init returns, not when the SDK is ready.
    virtual void Init(std::function<void()> action) = 0;
    // Shows a loaded interstitial and calls `actionCallback` once it has closed or failed to
    // display; at once when none is loaded.
    virtual void Show_Interstitial(std::function<void()> actionCallback) = 0;
    // Shows the banner, now or as soon as it has loaded.
    virtual void Show_Banner_OnGame() = 0;
    // Shows the loaded app-open ad; `action` once it has closed or failed to display.
    virtual void OnShowAppOpenAds(std::function<void()> action) = 0;
    // `callBackDone` when the reward is earned; `callBackFail` when the ad fails to display or
    // none is loaded. A player who closes the ad early gets neither.
    virtual void Show_Reward(std::function<void()> callBackDone, std::function<void()> callBackFail) = 0;
    // Hides the banner; one that loads later stays hidden.
    virtual void Hide_Banner_OnGame() = 0;
    // Starts loading a rewarded ad unless one is loading or loaded.
    virtual void LoadRewardedAd() = 0;
    // An interstitial, a rewarded ad, is loaded and no full-screen ad is on screen.
    virtual bool IsInterReady() = 0;
    virtual bool IsRewardReady() = 0;
    // An app-open ad is loaded and no full-screen ad is on screen.
    virtual bool IsAppOpenAdsReady() = 0;
    // An app-open ad is loaded or on its way. False when none can come for now: the SDK has not
    // started, or the last load found no fill and the retry has not begun. A back-end that
    // cannot tell says one may come.
    virtual bool IsAppOpenAdsComing() { return true; }

protected:
    IAds() = default;
    IAds(const IAds&) = delete;
    IAds& operator=(const IAds&) = delete;
};
