/*
 * Keeps cached copies of the player's switches beside the live save record and writes changes
 * through the save store. Initilize must run first to fetch the record, subscribe to its updates
 * and fill the caches. After that a setter changes the record, the store's update comes back
 * through OnInfoChanged, and only then does the cache follow. The short gap between record and
 * cache is how a sound change is recognised.
 */
#include "core/settings/GameSettingMgr.h"

#include <nlohmann/json.hpp>

#include "core/data/DataAPIController.h"
#include "core/data/DataPath.h"
#include "core/data/DataTrigger.h"
#include "core/pattern/InvokeGuarded.h"
#include "platform/haptics/Haptics.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/Prefs.h"

namespace {

constexpr const char* kPlayNumberKey = "PlayNumber";

// Kept outside any instance, so a source can be set before a manager exists and stays after one is
// destroyed.
std::function<int()>& SessionCountSource() {
    static std::function<int()> source;
    return source;
}

}  // namespace

void GameSettingMgr::SetSessionCountSource(std::function<int()> source) {
    SessionCountSource() = std::move(source);
}

void GameSettingMgr::Initilize(std::function<void()> callBack) {
    if (DataAPIController* data = DataAPIController::Instance()) {
        playerInfo = data->GetPlayerInfo();
    } else {
        // Without a store the manager still gets a record to work on, but changes to it are not
        // saved.
        playerInfo = std::make_shared<PlayerInfo>(PlayerInfo::NewRecord());
    }
    DataTrigger::RegisterValueChange(DataPath::INFO, this, &GameSettingMgr::OnInfoChanged);
    isSoundOn = playerInfo->sound;
    isVibration = playerInfo->vibrate;
    isRate = playerInfo->israte;
    playNumber = tb::Prefs::GetInt(kPlayNumberKey, 0);
    // A source takes precedence over the saved count. It is asked only here, so one set later has
    // no effect until Initilize runs again.
    if (const auto& source = SessionCountSource()) {
        NumberGameSession = source();
    } else {
        // One is added for the session now running: 4 saved gives 5. The addition saturates, so a
        // count at the top of int stays there instead of overflowing.
        NumberGameSession = tb::Mathf::SaturatingAdd(playerInfo->seasonumber, 1);
    }
    if (callBack) InvokeGuarded(callBack, "GameSettingMgr's Initilize callback");
}

void GameSettingMgr::OnInfoChanged(const std::any& value) {
    // Compares the cache with the record held so far, not with the one arriving. They differ while
    // WriteSwitch is changing the sound: going from on to off, the record already says false and
    // the cache still true. A vibration or rate change leaves them equal, so no callback runs.
    if (playerInfo && OnSoundChange && isSoundOn != playerInfo->sound) {
        // A toy's failing callback must not undo the switch: the update still saves.
        if (!InvokeGuarded(OnSoundChange, "The sound-change callback")) return;
    }
    // The pointer form of any_cast gives null for another type instead of throwing, and a null
    // record is ignored too, so the held record is never replaced by nothing. The cached switches
    // are not touched here.
    if (const auto* info = std::any_cast<std::shared_ptr<PlayerInfo>>(&value); info && *info)
        playerInfo = *info;
}

void GameSettingMgr::WriteSwitch(bool PlayerInfo::*field, bool& cached, bool value) {
    if (value != cached) {
        DataAPIController* data = DataAPIController::Instance();
        // Covers a setter called before Initilize. With neither record nor store, only the cache
        // changes.
        if (!playerInfo && data) playerInfo = data->GetPlayerInfo();
        if (playerInfo) {
            (*playerInfo).*field = value;
            if (data) data->UpdateInfo(playerInfo);
        }
    }
    // Must stay last: set before UpdateInfo, it would equal the record in OnInfoChanged and the
    // sound callback would not run, and IsSoundOn() would already give the new value.
    cached = value;
}

void GameSettingMgr::SetIsSoundOn(bool value) {
    WriteSwitch(&PlayerInfo::sound, isSoundOn, value);
}
void GameSettingMgr::SetIsVibration(bool value) {
    WriteSwitch(&PlayerInfo::vibrate, isVibration, value);
}
void GameSettingMgr::SetIsRate(bool value) {
    WriteSwitch(&PlayerInfo::israte, isRate, value);
}

void GameSettingMgr::SetPlayNumber(int value) {
    playNumber = value;
    tb::Prefs::SetInt(kPlayNumberKey, value);
}

void GameSettingMgr::OnVibrate() {
    if (isVibration) tb::Haptics::MediumImpact();
}

void GameSettingMgr::DumpFields(nlohmann::json& out) const {
    out["IsSoundOn"] = isSoundOn;
    out["IsVibration"] = isVibration;
    out["IsRate"] = isRate;
    out["PlayNumber"] = playNumber;
    out["NameLevelPlay"] = nameLevelPlay;
    out["IsContainStressOut"] = IsContainStressOut;
}
