/*
 * Requests a rewarded ad at start unless play-all is on, AdsControl is absent or one is ready.
 */
#include "shell/launch/GameLoadReward.h"

#include "core/settings/GameSettingMgr.h"
#include "services/ads/AdsControl.h"

void GameLoadReward::Start() {
    GameSettingMgr* settings = GameSettingMgr::Instance();
    if (settings && settings->IsCanPlayAll) return;
    AdsControl* ads = AdsControl::Instance();
    if (!ads || ads->IsRewardReady()) return;
    ads->LoadRewardedAd();
}
