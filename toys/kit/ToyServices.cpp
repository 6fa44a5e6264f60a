/*
 * Forwards a toy's requests to the shell's managers, each found through a cached lookup and
 * checked for null before use. The switches, the level name and the sound-change slot all go
 * through the settings. A toy that sets a sound-change callback must keep an equal one to release
 * it with, because the slot is cleared only on a match.
 */
#include "toys/kit/ToyServices.h"

#include <utility>

#include "core/settings/GameSettingMgr.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/notify/CrashReportInit.h"

namespace toykit {

namespace {

// Instance() logs "<T> == null." every time it finds nothing, which for a toy run alone would be
// one line per press, so the kit keeps its own weak handle and looks up quietly when it is empty.
template <class T>
T* Quiet() {
    // There is one handle per manager type. Once its object is destroyed it reads as empty, so the
    // next call searches again; while no manager exists, every call repeats the search.
    static tb::Ref<T> cached;
    if (!cached) cached = tb::FindObjectOfType<T>();
    return cached.Get();
}

}  // namespace

GameSettingMgr* ToyServices::Settings() {
    return Quiet<GameSettingMgr>();
}

AdsControl* ToyServices::Ads() {
    return Quiet<AdsControl>();
}

AnalyticsMgr* ToyServices::Analytics() {
    return Quiet<AnalyticsMgr>();
}

CrashReportInit* ToyServices::CrashReports() {
    return Quiet<CrashReportInit>();
}

bool ToyServices::IsSoundOn() {
    GameSettingMgr* settings = Settings();
    return !settings || settings->IsSoundOn();
}

bool ToyServices::IsVibration() {
    GameSettingMgr* settings = Settings();
    return !settings || settings->IsVibration();
}

std::string ToyServices::LevelName() {
    GameSettingMgr* settings = Settings();
    return settings ? settings->NameLevelPlay() : std::string();
}

void ToyServices::SetSoundChange(const BoundCallback<>& callback) {
    if (GameSettingMgr* settings = Settings()) settings->OnSoundChange = callback;
}

void ToyServices::ReleaseSoundChange(const BoundCallback<>& callback) {
    GameSettingMgr* settings = Settings();
    // If A and then B were set, releasing A changes nothing, because the slot now holds B.
    if (settings && settings->OnSoundChange == callback) settings->ClearListernerOnSoundChange();
}

void ToyServices::ShowBanner() {
    if (AdsControl* ads = Ads()) ads->Show_Banner_OnGame();
}

void ToyServices::ShowInterstitial(std::function<void()> then) {
    if (AdsControl* ads = Ads()) {
        // The manager takes over `then` here, so this function must not run it as well.
        ads->Show_Interstitial(std::move(then));
    } else if (then) {
        then();
    }
}

void ToyServices::SendTypePlay(const std::string& type) {
    // Without settings the level name is empty, but the event is still sent.
    if (AnalyticsMgr* analytics = Analytics()) analytics->Analytics_SendEvent_TypePlay(LevelName(), type);
}

void ToyServices::ReportException(const std::exception& e) {
    if (CrashReportInit* reports = CrashReports()) reports->OnSendMetadataCloud(e);
}

}  // namespace toykit
