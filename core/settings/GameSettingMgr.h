#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/data/PlayerInfo.h"
#include "core/pattern/BoundCallback.h"
#include "core/pattern/SingletonComponent.h"

// The settings and play-state manager: mirrors the sound and vibration switches of the saved
// PlayerInfo for every toy to read, writes them back through the save store, raises the one
// sound-change callback, and holds what the shell knows of the toy being played.
class GameSettingMgr : public SingletonComponent<GameSettingMgr> {
public:
    using SoundChangeCallback = BoundCallback<>;

    // The current toy feeds the calm meter.
    bool IsContainStressOut = false;
    // Set in the scene: every toy locked behind a rewarded ad is open (false in a normal build).
    bool IsCanPlayAll = false;
    // Sessions on this device, the current one included; the shell uses its parity.
    int NumberGameSession = 0;
    // The one sound-change callback, set by a toy (replacing any earlier one). It runs while
    // IsSoundOn() still gives the old value, and never after the toy that set it is destroyed:
    //     mgr->OnSoundChange = GameSettingMgr::SoundChangeCallback(this, &MyToy::SyncMute);
    SoundChangeCallback OnSoundChange;

    // Reads the switches from the save record and listens to its "info" updates; then calls
    // `callBack`.
    void Initilize(std::function<void()> callBack = {});
    void ClearListernerOnSoundChange() { OnSoundChange = {}; }
    // The haptics medium impact, when vibration is on.
    void OnVibrate();

    bool IsSoundOn() const { return isSoundOn; }
    // Saves the switch through the store when it changes (running OnSoundChange), then caches it.
    void SetIsSoundOn(bool value);
    bool IsVibration() const { return isVibration; }
    void SetIsVibration(bool value);
    bool IsRate() const { return isRate; }
    void SetIsRate(bool value);
    // Toys started since the game was installed; stored at once as "PlayNumber".
    int PlayNumber() const { return playNumber; }
    void SetPlayNumber(int value);
    float TimeStartLevel() const { return timeStartLevel; }
    void SetTimeStartLevel(float value) { timeStartLevel = value; }
    const std::string& NameLevelPlay() const { return nameLevelPlay; }
    void SetNameLevelPlay(std::string value) { nameLevelPlay = std::move(value); }

    // Where the session count comes from (the platform's analytics service, once there is one).
    // Until then the count is derived from the save: quits so far plus this session.
    static void SetSessionCountSource(std::function<int()> source);

    // The live record this manager writes through; null before Initilize.
    const std::shared_ptr<PlayerInfo>& LivePlayerInfo() const { return playerInfo; }

    void DumpFields(nlohmann::json& out) const override;

private:
    void OnInfoChanged(const std::any& value);
    // Writes one switch of the live record through the store when `value` differs from `cached`.
    void WriteSwitch(bool PlayerInfo::*field, bool& cached, bool value);

    std::shared_ptr<PlayerInfo> playerInfo;
    bool isSoundOn = true;
    bool isVibration = true;
    bool isRate = false;
    int playNumber = 0;
    float timeStartLevel = 0;
    std::string nameLevelPlay;
};
