/*
 * Swaps what a click on a locked tile does: the launch, persistent listener 0, is switched off and
 * a runtime listener that asks for a rewarded ad is added. Finishing the ad stores the unlock,
 * undoes the swap and fires the click again, so the launch runs through the same event. A failure
 * only raises a pop-up and leaves the swap in place for the next press.
 */
#include "shell/launch/ButtonRewardUnlock.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/settings/GameSettingMgr.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/AnalyticsMgr.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogTextPopUpParam.h"
#include "shell/launch/ButtonUI.h"

namespace {

// Index of the launch among the persistent listeners; it holds only while ButtonUI binds before
// any other.
constexpr int kLaunchAction = 0;

std::string LastToyPlayed() {
    GameSettingMgr* settings = GameSettingMgr::Instance();
    return settings ? settings->NameLevelPlay() : std::string();
}

void SendRewardEvent(const char* eventName, const std::string& lockName) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) {
        analytics->Analytics_SendEvent_RewardType(eventName, LastToyPlayed(), lockName);
    }
}

}  // namespace

// Only the presence of the key counts; its value is not read.
bool ButtonRewardUnlock::IsUnlocked(const std::string& lockName) {
    return tb::Prefs::HasKey(lockName);
}

void ButtonRewardUnlock::Start() {
    // With IsCanPlayAll on, islock can stay true although the tile launches freely, because the
    // swap below is skipped.
    islock = !IsUnlocked(nameLock);
    if (!_btnEffect) _btnEffect = GetComponent<tb::Button>();
    GameSettingMgr* settings = GameSettingMgr::Instance();
    if (!islock || (settings && settings->IsCanPlayAll)) {
        if (_spriteLock) _spriteLock->SetActive(false);
        return;
    }
    if (_spriteLock) _spriteLock->SetActive(true);
    tb::Button* button = _btnEffect.Get();
    if (!button) return;
    // The launch must be bound before it can be switched off.
    if (ButtonUI* launch = button->GetComponent<ButtonUI>()) launch->Bind();
    button->onClick.SetPersistentListenerState(kLaunchAction, false);
    lockedHandler_ = button->onClick.AddListener(this, [this] { OnItemLocked(); });
}

void ButtonRewardUnlock::OnItemLocked() {
    OnShowRewardUnlock();
}

void ButtonRewardUnlock::OnShowRewardUnlock() {
    SendRewardEvent("event_watch_reward", nameLock);
    AdsControl* ads = AdsControl::Instance();
    if (ads && ads->IsRewardReady()) SendRewardEvent("watch_rv_begin", nameLock);
    // The callbacks may run after this component is gone, so they go through a Ref and then do
    // nothing.
    tb::Ref<ButtonRewardUnlock> self(this);
    auto done = [self] {
        if (ButtonRewardUnlock* lock = self.Get()) lock->OnRewardComplete();
    };
    auto fail = [self] {
        if (ButtonRewardUnlock* lock = self.Get()) lock->OnRewardFail();
    };
    if (ads) {
        ads->Show_Reward(done, fail);
    } else {
        fail();
    }
}

void ButtonRewardUnlock::OnRewardComplete() {
    SendRewardEvent("watch_rv_finish", nameLock);
    tb::Prefs::SetString(nameLock, nameLock);
    islock = false;
    if (_spriteLock) _spriteLock->SetActive(false);
    tb::Button* button = _btnEffect.Get();
    if (!button) return;
    button->onClick.SetPersistentListenerState(kLaunchAction, true);
    // Removed before Invoke, or the repeated click would ask for another ad. Token 0 means no
    // listener was added.
    if (lockedHandler_ != 0) button->onClick.RemoveListener(lockedHandler_);
    lockedHandler_ = 0;
    button->onClick.Invoke();
}

void ButtonRewardUnlock::OnRewardFail() {
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    auto param = std::make_shared<DialogTextPopUpParam>();
    param->message = "Rewarded video is not ready!";
    dialogs->ShowDialog(DialogIndex::DialogTextPopUp, param);
}

void ButtonRewardUnlock::DumpFields(nlohmann::json& out) const {
    out["nameLock"] = nameLock;
    out["islock"] = islock;
}
