#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "services/ads/IAds.h"

// What the tests' ads back-end offers and what it was asked. The back-end is made by AdsControl
// at boot, so tests hold this shared state rather than the back-end.
struct FakeAdsState {
    bool interReady = true;
    bool rewardReady = false;
    bool appOpenReady = false;
    // An app-open ad is on its way (it may become ready within the home load's wait).
    bool appOpenComing = true;
    // A reward is earned when the ad closes; otherwise the player closed it early.
    bool rewardEarned = true;
    // An app-open ad stays up until the test closes it.
    bool holdAppOpen = false;

    int interstitials = 0;
    int appOpens = 0;
    int rewards = 0;
    int rewardLoads = 0;
    std::function<void()> openAppOpen;

    void CloseAppOpen() {
        if (auto closed = std::exchange(openAppOpen, nullptr)) closed();
    }
};

class FakeAds final : public IAds {
public:
    explicit FakeAds(std::shared_ptr<FakeAdsState> state) : state_(std::move(state)) {}

    void Init(std::function<void()> action) override { action(); }
    void Show_Interstitial(std::function<void()> done) override {
        ++state_->interstitials;
        done();
    }
    void Show_Banner_OnGame() override {}
    void OnShowAppOpenAds(std::function<void()> closed) override {
        ++state_->appOpens;
        state_->appOpenReady = false;
        if (state_->holdAppOpen) {
            state_->openAppOpen = std::move(closed);
        } else {
            closed();
        }
    }
    void Show_Reward(std::function<void()> done, std::function<void()>) override {
        ++state_->rewards;
        state_->rewardReady = false;
        if (state_->rewardEarned) done();
    }
    void Hide_Banner_OnGame() override {}
    void LoadRewardedAd() override { ++state_->rewardLoads; }
    bool IsInterReady() override { return state_->interReady; }
    bool IsRewardReady() override { return state_->rewardReady; }
    bool IsAppOpenAdsReady() override { return state_->appOpenReady; }
    bool IsAppOpenAdsComing() override { return state_->appOpenReady || state_->appOpenComing; }

private:
    std::shared_ptr<FakeAdsState> state_;
};
