/*
 * Takes a toy from a press to its loading scene. Launch puts an interstitial in front when there
 * is an ads service, and StartToy then switches the view, records the play, reports it and starts
 * the load. Each manager is looked up when needed and its step skipped when absent.
 */
#include "shell/launch/ToyLaunch.h"

#include "core/settings/GameSettingMgr.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "shell/loading/LoadingSceneMgr.h"
#include "shell/views/ViewMgr.h"

namespace ToyLauncher {

namespace {
constexpr int kMilestoneStep = 5;
constexpr int kLastMilestone = 60;
}  // namespace

// Gives an empty string for a start that is not reported: 60 gives "event_play_60", while 59 and
// 65 give nothing.
std::string PlayMilestone(int playNumber) {
    if (playNumber <= 0 || playNumber > kLastMilestone || playNumber % kMilestoneStep != 0) return {};
    return "event_play_" + std::to_string(playNumber);
}

void Launch(const ToyLaunch& toy) {
    AdsControl* ads = AdsControl::Instance();
    if (!ads) {
        StartToy(toy);
        return;
    }
    // The toy is captured by value because the callback may outlive the caller's object.
    ads->Show_Interstitial([toy] { StartToy(toy); });
}

void StartToy(const ToyLaunch& toy) {
    if (ViewMgr* views = ViewMgr::Instance()) views->SwitchView(ViewIndex::PlayView);
    if (GameSettingMgr* settings = GameSettingMgr::Instance()) {
        settings->SetTimeStartLevel(tb::Time::time());
        settings->SetNameLevelPlay(toy.nameChange);
        settings->SetPlayNumber(tb::Mathf::SaturatingAdd(settings->PlayNumber(), 1));
        settings->IsContainStressOut = toy.IsContainStressOut;
        // Read after the count is raised, so the fifth start sees 5 and reports it.
        const std::string milestone = PlayMilestone(settings->PlayNumber());
        if (!milestone.empty()) {
            if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
                analytics->Analytics_SendEvent_Custom(milestone);
        }
    }
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
        analytics->Analytics_SendEvent_LevelStart(toy.nameChange);
    LoadingSceneMgr* loading = LoadingSceneMgr::Instance();
    if (!loading) return;
    if (toy.numberScene == -1) {
        loading->LoadSceneByName(toy.nameChange);
    } else {
        loading->LoadSceneByIndex(toy.numberScene);
    }
}

}  // namespace ToyLauncher
