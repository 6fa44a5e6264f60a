#include "services/ads/AdsControl.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "core/data/AppInfor.h"
#include "core/data/DataAPIController.h"
#include "core/data/DataBaseModel.h"
#include "core/pattern/InvokeGuarded.h"
#include "platform/base/StringUtil.h"
#include "platform/engine/Time.h"

namespace {

// A function-local static is built on first use, so a factory can be installed at any point of
// start-up, before an AdsControl exists.
AdsControl::BackendFactory& Factory() {
    static AdsControl::BackendFactory factory;
    return factory;
}

// Callers continue in their completion, so a back-end that called one twice would run the
// caller's next step twice: the second call is dropped.
std::function<void()> Once(std::function<void()> fn, const char* what) {
    if (!fn) return [] {};
    // Copying a std::function copies what it captures. The shared pointer makes all copies of the
    // wrapper use one slot, so a call through any of them uses up the rest.
    auto pending = std::make_shared<std::function<void()>>(std::move(fn));
    return [pending, what] {
        if (!*pending) return;
        // The slot is emptied before the call, so a callback that re-enters its own wrapper finds
        // nothing to run.
        std::function<void()> call = std::move(*pending);
        *pending = nullptr;
        InvokeGuarded(call, what);
    };
}

}  // namespace

void AdsControl::SetBackendFactory(BackendFactory factory) {
    Factory() = std::move(factory);
}

float AdsControl::Now() {
    return tb::Time::time();
}

void AdsControl::Init(std::function<void()> callback) {
    CheckConfig();
    if (Factory()) {
        InvokeGuarded([&] { _ads = Factory()(); }, "Creating the ads back-end");
    }
    if (_ads) {
        IAds* ads = _ads.get();
        InvokeGuarded([ads] { ads->Init([] {}); }, "Starting the ads back-end");
    }
    if (callback) InvokeGuarded(callback, "AdsControl's Init callback");
}

void AdsControl::CheckConfig() {
    std::shared_ptr<AppInfor> app;
    if (DataAPIController* data = DataAPIController::Instance()) app = data->GetAppInfo();
    if (!app) app = DataBaseModel::CreateAppInfor();
    isShowBanner = tb::Trim(app->admob_show_banner) == "1";
    isShowInter = tb::Trim(app->admob_show_inter) == "1";
    _timeShowInters = tb::Trim(app->inter_start) == "0" ? -1.0f : Now();
    // A negative gap would let interstitials come back to back; such a value, like one that is
    // not a number, leaves the gap as it was.
    const std::optional<float> gap = tb::ParseFloat(tb::Trim(app->inter_delay));
    if (gap && *gap >= 0.0f) DefaultTimeShow = *gap;
}

bool AdsControl::InterstitialAllowedNow() const {
    // The comparison is strict: with a stamp of 10 and a gap of 30, time 40 is still refused and
    // the next moment after it is allowed.
    return _timeShowInters < 0 || _timeShowInters < Now() - DefaultTimeShow;
}

void AdsControl::Show_Interstitial(std::function<void()> actionCallback) {
    std::function<void()> done = Once(std::move(actionCallback), "An interstitial's completion");
    if (!_ads || !isShowInter || !InterstitialAllowedNow() || !_ads->IsInterReady()) {
        done();
        return;
    }
    // Stamped before the call because a back-end may complete inside it, and the completion should
    // already see the new gap.
    _timeShowInters = Now();
    _ads->Show_Interstitial(done);
}

void AdsControl::Show_Reward(std::function<void()> callBackDone, std::function<void()> callBackFail) {
    std::function<void()> fail = Once(std::move(callBackFail), "A rewarded ad's failure callback");
    if (!IsRewardReady()) {
        fail();
        return;
    }
    _timeShowInters = Now();
    _ads->Show_Reward(Once(std::move(callBackDone), "A rewarded ad's reward callback"), fail);
}

bool AdsControl::IsRewardReady() {
    return _ads && _ads->IsRewardReady();
}

void AdsControl::LoadRewardedAd() {
    if (_ads && !IsRewardReady()) _ads->LoadRewardedAd();
}

bool AdsControl::IsAppOpenAdsReady() {
    return _ads && _ads->IsAppOpenAdsReady();
}

bool AdsControl::IsAppOpenAdsComing() {
    return _ads && _ads->IsAppOpenAdsComing();
}

void AdsControl::ShowAdIfReady(std::function<void()> onHiddentAppOpenAds) {
    std::function<void()> hidden = Once(std::move(onHiddentAppOpenAds), "An app-open ad's completion");
    if (!IsAppOpenAdsReady()) {
        hidden();
        return;
    }
    // The ad closes frames later; by then this component may be gone with its object.
    _ads->OnShowAppOpenAds([self = tb::Ref<AdsControl>(this), hidden] {
        // The caller's completion runs first and the component is looked up afterwards, so the
        // completion comes through even when the component is gone.
        hidden();
        if (AdsControl* ads = self.Get()) ads->_timeShowInters = Now();
    });
}

void AdsControl::Show_Banner_OnGame() {
    if (_ads && isShowBanner) _ads->Show_Banner_OnGame();
}

void AdsControl::Hide_Banner_OnGame() {
    if (_ads) _ads->Hide_Banner_OnGame();
}

void AdsControl::CallDeLayAction(float time, std::function<void()> action) {
    StartRoutine(DelayAction(time, std::move(action)));
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// wait; references could dangle by then.
tb::Routine AdsControl::DelayAction(float time, std::function<void()> action) {
    co_await tb::Seconds(time);
    if (action) InvokeGuarded(action, "A delayed action");
}

// Only a resume after the gap has run out moves the stamp. With a gap of 30, a resume at 500
// stamps 490, so the next interstitial is allowed after 520. This also replaces a negative stamp,
// ending the no-wait state.
void AdsControl::OnApplicationPause(bool paused) {
    if (paused) return;
    // A negative time would read as "no wait at all"; a resume in the first seconds of a launch
    // therefore waits from the start of the game clock instead.
    if (InterstitialAllowedNow()) _timeShowInters = std::max(Now() - DefaultTimeShow / 3.0f, 0.0f);
}

void AdsControl::DumpFields(nlohmann::json& out) const {
    out["backend"] = _ads != nullptr;
    out["timeShowInters"] = _timeShowInters;
    out["DefaultTimeShow"] = DefaultTimeShow;
    out["isShowBanner"] = isShowBanner;
    out["isShowInter"] = isShowInter;
}
