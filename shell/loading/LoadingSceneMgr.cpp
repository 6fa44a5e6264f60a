/*
 * Swaps scenes behind a full-screen overlay. The plain load calls start coroutines that raise the
 * overlay, apply the sound switch, begin an asynchronous load and wait for it to finish. What
 * follows differs: the home load climbs to 90% and may wait for an app-open ad, a load by index
 * either animates or holds the overlay for a minimum time, and a load by name animates. The
 * callback runs before the overlay is hidden, so whatever it changes on screen happens out of
 * sight. isStart carries over between loads: it picks the animation length, and the home load also
 * waits on it.
 */
#include "shell/loading/LoadingSceneMgr.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsControl.h"
#include "shell/common/ShellAudio.h"
#include "shell/common/ShellCalls.h"

// The routines' waits capture only plain values and pointers (the operation itself stays alive in
// the routine's own `load`): GCC 12 destroys a lambda that is a temporary of a co_await twice, so
// a captured shared_ptr would be released once too often.

namespace {

constexpr float kStartAmount = 0.1f;
constexpr float kSceneInAmount = 0.9f;
constexpr float kAppOpenWait = 2.5f;
constexpr float kLastStretch = 0.25f;
constexpr float kLookTwoMinimum = 1.0f;

// The managers are looked up without the " == null." line: a toy run alone has no ads.
AdsControl* Ads() {
    return tb::FindObjectOfType<AdsControl>() ? AdsControl::Instance() : nullptr;
}

}  // namespace

std::string LoadingSceneMgr::FormatProgress(float amount) {
    // nearbyint follows the current rounding mode, by default to the nearest even number, so 0.125
    // becomes 12.5 and then "12%", where std::round would give 13.
    return std::to_string(static_cast<long long>(std::nearbyint(amount * 100.0f))) + "%";
}

bool LoadingSceneMgr::LookOneActive() const {
    return _typeLoading_1 && _typeLoading_1->ActiveSelf();
}

bool LoadingSceneMgr::OverlayShowing() const {
    return uiObject && uiObject->ActiveSelf();
}

void LoadingSceneMgr::ShowAmount(float amount) {
    // The amount is stored even when the label and bar are unset, so ShownAmount and the dump
    // still report progress.
    shownAmount_ = amount;
    if (progressLB) progressLB->SetText(FormatProgress(amount));
    if (progressBar) progressBar->SetFillAmount(amount);
}

void LoadingSceneMgr::ShowOverlay(bool show) {
    if (uiObject) uiObject->SetActive(show);
}

void LoadingSceneMgr::AnimateTo100(float from, float duration, Action done) {
    // The tween can outlast this manager, so its steps look the manager up through the Ref and do
    // nothing once it is gone.
    tb::Ref<LoadingSceneMgr> self(this);
    tb::Tweens::Value(from, 1.0f, duration,
                      [self](float amount) {
                          if (LoadingSceneMgr* mgr = self.Get()) mgr->ShowAmount(amount);
                      })
        .SetTarget(this)
        .OnComplete(std::move(done));
}

tb::Routine LoadingSceneMgr::LoadSceneHomeByIndexProgress(int indexScene, Action callBack) {
    timeChange = 0.5f;
    ShowOverlay(true);
    ShellAudio::ApplySoundSwitch();
    std::shared_ptr<tb::AsyncOperation> load = tb::Scenes::LoadAsync(indexScene);
    if (LookOneActive()) ShowAmount(kStartAmount);
    co_await tb::Until([op = load.get()] { return op->IsDone(); });

    // Driven by the frame clock: 10% on the first frame, just under 90% after timeChange.
    float t = 0;
    // Halfway through, at t = 0.25 of 0.5, the amount is 0.1 + 0.8 * 0.5 = 0.5, shown as "50%".
    // The loop can leave before reaching the end value, so the line after it sets 90% exactly.
    while (t < timeChange) {
        ShowAmount(tb::Mathf::Lerp(kStartAmount, kSceneInAmount, std::min(1.0f, t / timeChange)));
        co_await tb::NextFrame();
        t += tb::Time::deltaTime();
    }
    ShowAmount(kSceneInAmount);

    // The wait ends early as soon as no app-open ad can come: no ads at all, the SDK not started
    // yet (a cold start), a load that found no fill.
    const float deadline = tb::Time::time() + kAppOpenWait;
    co_await tb::Until([deadline] {
        AdsControl* ads = Ads();
        return !ads || ads->IsAppOpenAdsReady() || !ads->IsAppOpenAdsComing() || tb::Time::time() > deadline;
    });
    tb::Ref<LoadingSceneMgr> self(this);
    // The wait below watches isStart, so this must also run when there is no ad to show; otherwise
    // a first load would stay at 90% with the overlay up.
    Action onHidden = [self] {
        if (LoadingSceneMgr* mgr = self.Get()) mgr->isStart = true;
    };
    if (AdsControl* ads = Ads()) {
        ads->ShowAdIfReady(onHidden);
    } else {
        onHidden();
    }
    co_await tb::Until([this] { return isStart; });

    // The routine ends once this tween is started. The completion therefore holds its own copy of
    // the callback, and looks the manager up only after running it, in case the callback destroyed
    // it.
    AnimateTo100(kSceneInAmount, kLastStretch, [self, callBack] {
        ShellCalls::Run(callBack, "The home load's callback");
        LoadingSceneMgr* mgr = self.Get();
        if (!mgr) return;
        if (mgr->_typeLoading_1) mgr->_typeLoading_1->SetActive(false);
        if (mgr->_typeLoading_2) mgr->_typeLoading_2->SetActive(true);
        mgr->ShowOverlay(false);
    });
}

tb::Routine LoadingSceneMgr::LoadSceneByIndexProgress(int indexScene, Action callBack) {
    timeChange = isStart ? 0.5f : 1.5f;
    // Taken before the load starts, so loading time counts towards look 2's minimum.
    const float startTime = tb::Time::time();
    ShowOverlay(true);
    ShellAudio::ApplySoundSwitch();
    std::shared_ptr<tb::AsyncOperation> load = tb::Scenes::LoadAsync(indexScene);
    if (LookOneActive()) ShowAmount(kStartAmount);
    co_await tb::Until([op = load.get()] { return op->IsDone(); });

    tb::Ref<LoadingSceneMgr> self(this);
    if (LookOneActive()) {
        AnimateTo100(kStartAmount, timeChange, [self, callBack] {
            ShellCalls::Run(callBack, "A load's callback");
            LoadingSceneMgr* mgr = self.Get();
            if (!mgr) return;
            // Only the first load swaps the looks, and it does so after reaching 100%, so look 1
            // stays up for the whole animation.
            if (!mgr->isStart) {
                mgr->isStart = true;
                if (mgr->_typeLoading_1) mgr->_typeLoading_1->SetActive(false);
                if (mgr->_typeLoading_2) mgr->_typeLoading_2->SetActive(true);
            }
            mgr->ShowOverlay(false);
        });
        // The tween's completion runs the callback and hides the overlay; going on would do both a
        // second time.
        co_return;
    }
    // A load that took 0.3 s waits 0.7 s more, and one that took 1.2 s goes straight on.
    const float elapsed = tb::Time::time() - startTime;
    if (elapsed < kLookTwoMinimum) co_await tb::Seconds(kLookTwoMinimum - elapsed);
    ShellCalls::Run(callBack, "A load's callback");
    ShowOverlay(false);
}

tb::Routine LoadingSceneMgr::LoadSceneByNameProgress(std::string nameScene, Action callBack) {
    timeChange = isStart ? 0.5f : 1.5f;
    // Set only after timeChange has been chosen; the other way round, a first load would get 0.5 s
    // instead of 1.5 s.
    isStart = true;
    ShowOverlay(true);
    ShellAudio::ApplySoundSwitch();
    std::shared_ptr<tb::AsyncOperation> load = tb::Scenes::LoadAsync(nameScene);
    // The amount is set whichever look is up, because here the tween, not a minimum time, decides
    // how long the overlay stays.
    ShowAmount(kStartAmount);
    co_await tb::Until([op = load.get()] { return op->IsDone(); });

    tb::Ref<LoadingSceneMgr> self(this);
    AnimateTo100(kStartAmount, timeChange, [self, callBack] {
        ShellCalls::Run(callBack, "A load's callback");
        if (LoadingSceneMgr* mgr = self.Get()) mgr->ShowOverlay(false);
    });
}

void LoadingSceneMgr::LoadSceneHomeByIndex(int indexScene, Action callBack) {
    StartRoutine(LoadSceneHomeByIndexProgress(indexScene, std::move(callBack)));
}

void LoadingSceneMgr::LoadSceneByIndex(int indexScene, Action callBack) {
    StartRoutine(LoadSceneByIndexProgress(indexScene, std::move(callBack)));
}

void LoadingSceneMgr::LoadSceneByName(std::string nameScene, Action callBack) {
    StartRoutine(LoadSceneByNameProgress(std::move(nameScene), std::move(callBack)));
}

void LoadingSceneMgr::DumpFields(nlohmann::json& out) const {
    out["isStart"] = isStart;
    out["timeChange"] = timeChange;
    out["shownAmount"] = shownAmount_;
    out["overlay"] = OverlayShowing();
}
