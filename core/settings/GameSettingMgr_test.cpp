/*
 * Drives the settings manager through its public setters and checks three results together: the
 * cached switch, the stored JSON record and what a listening toy saw. LoopToy stands for a toy
 * that mutes itself, and InstallToy puts it in the manager's single callback slot. The tests cover
 * the order of a sound change, callbacks that throw or whose toy is gone, records replaced by
 * others, and the session count.
 */
#include "core/settings/GameSettingMgr.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <vector>

#include "core/testing/CoreTest.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/haptics/Haptics.h"

namespace {

// A toy with long-running audio: it mutes its loop from the sound-change callback.
class LoopToy : public tb::Component {
public:
    std::vector<bool> seen;  // IsSoundOn() as the callback saw it
    bool muted = false;
    bool fail = false;
    void SyncMute() {
        // Recorded before the possible throw, so a failing callback still leaves proof that it
        // ran.
        seen.push_back(GameSettingMgr::Instance()->IsSoundOn());
        if (fail) throw std::runtime_error("toy broke");
        muted = GameSettingMgr::Instance()->IsSoundOn();  // the old value: true means "now off"
    }
};

class GameSettingMgrTest : public CoreTest {
protected:
    // Takes the slot over from any toy installed earlier, because the manager holds one callback
    // only.
    LoopToy* InstallToy() {
        auto* toy = tb::SceneObject::Create("toy")->AddComponent<LoopToy>();
        settings->OnSoundChange = GameSettingMgr::SoundChangeCallback(toy, &LoopToy::SyncMute);
        return toy;
    }
};

TEST_F(GameSettingMgrTest, SwitchesReadTrueBeforeInitilizeAndTheRecordAfter) {
    prefs.values.SetString(DataPath::DataKey,
                           R"({"info":{"sound":false,"vibrate":true,"israte":true},"appinfor":{}})");
    prefs.values.SetInt("PlayNumber", 7);
    MakeManagers();
    // The saved record says sound is off, yet the getter gives true: until Initilize runs it
    // returns the member's initial value.
    EXPECT_TRUE(settings->IsSoundOn());
    EXPECT_TRUE(settings->IsVibration());
    bool called = false;
    // The store's record has to exist before Initilize, which copies the switches from it.
    model->CreateData();
    settings->Initilize([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(settings->IsSoundOn());
    EXPECT_TRUE(settings->IsVibration());
    EXPECT_TRUE(settings->IsRate());
    EXPECT_EQ(settings->PlayNumber(), 7);
    // Compares pointers: the manager must share the store's record, not hold an equal copy.
    EXPECT_EQ(settings->LivePlayerInfo(), api->GetPlayerInfo());
}

TEST_F(GameSettingMgrTest, SoundOffRunsTheToysCallbackOnceWithTheOldValue) {
    Boot();
    LoopToy* toy = InstallToy();
    settings->SetIsSoundOn(false);
    // The single entry is true although the sound is being turned off, since the callback runs
    // before the cache changes. The toy takes this old value as its new mute state.
    EXPECT_EQ(toy->seen, (std::vector<bool>{true}));
    EXPECT_TRUE(toy->muted);
    EXPECT_FALSE(settings->IsSoundOn());
    EXPECT_EQ(StoredRecord()["info"]["sound"], false);

    settings->SetIsSoundOn(false);  // the same value: nothing saved, no callback
    EXPECT_EQ(toy->seen.size(), 1u);
    EXPECT_EQ(prefs.Count("set DataPlayer"), 2u);

    settings->SetIsSoundOn(true);
    // Turning the sound on again adds the old value false, which unmutes the toy.
    EXPECT_EQ(toy->seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toy->muted);
}

TEST_F(GameSettingMgrTest, VibrationAndRateSaveWithoutTheSoundCallback) {
    Boot();
    LoopToy* toy = InstallToy();
    settings->SetIsVibration(false);
    settings->SetIsRate(true);
    // These switches take the same path through the store, but the sound in record and cache stays
    // equal, so the toy is not called.
    EXPECT_TRUE(toy->seen.empty());
    EXPECT_FALSE(settings->IsVibration());
    EXPECT_TRUE(settings->IsRate());
    EXPECT_EQ(StoredRecord()["info"]["vibrate"], false);
    EXPECT_EQ(StoredRecord()["info"]["israte"], true);
    EXPECT_EQ(StoredRecord()["info"]["sound"], true);
}

TEST_F(GameSettingMgrTest, FailingCallbackDoesNotStopTheSwitch) {
    Boot();
    LoopToy* toy = InstallToy();
    toy->fail = true;
    tb::ScopedLogCapture logs;
    settings->SetIsSoundOn(false);
    // Shows that the callback was reached and then threw, so the checks below describe a real
    // failure and not a skipped call.
    EXPECT_EQ(toy->seen.size(), 1u);
    EXPECT_FALSE(settings->IsSoundOn());
    EXPECT_EQ(StoredRecord()["info"]["sound"], false);
    EXPECT_TRUE(logs.Contains("toy broke"));
}

TEST_F(GameSettingMgrTest, ClearedOrDestroyedToyIsNotCalled) {
    Boot();
    LoopToy* toy = InstallToy();
    settings->ClearListernerOnSoundChange();
    settings->SetIsSoundOn(false);
    EXPECT_TRUE(toy->seen.empty());

    // This toy is destroyed while its callback is installed; the next one then takes the slot and
    // goes the same way.
    InstallToy();
    tb::Destroy(&toy->Owner());
    LoopToy* second = InstallToy();
    tb::Destroy(&second->Owner());  // gone without clearing the slot
    engine->Frame();
    // The sound is off at this point, so this is a real change that would call a toy still bound
    // to the slot.
    settings->SetIsSoundOn(true);
    EXPECT_TRUE(settings->IsSoundOn());
    EXPECT_EQ(StoredRecord()["info"]["sound"], true);
}

TEST_F(GameSettingMgrTest, WritesByOthersReachTheManagerWithoutTheSoundCallback) {
    Boot();
    LoopToy* toy = InstallToy();
    // A copy in a new object, as another writer of the record would pass. Its sound value is
    // unchanged, so the callback has no reason to run.
    auto replacement = std::make_shared<PlayerInfo>(*api->GetPlayerInfo());
    replacement->israte = true;
    api->UpdateInfo(replacement);
    EXPECT_TRUE(toy->seen.empty());
    // Pointer equality shows that the manager moved to the new record; later switches are then
    // written into that one.
    EXPECT_EQ(settings->LivePlayerInfo(), replacement);
}

TEST_F(GameSettingMgrTest, OnVibrateTapsOnlyWhileVibrationIsOn) {
    Boot();
    // The haptics record is reached through static calls, so it is cleared to count only what this
    // test causes.
    tb::Haptics::ClearRecord();
    settings->OnVibrate();
    EXPECT_EQ(tb::Haptics::Record().Count(tb::HapticKind::MediumImpact), 1u);
    settings->SetIsVibration(false);
    settings->OnVibrate();
    // The count is still 1 from the first call, so the second one added nothing.
    EXPECT_EQ(tb::Haptics::Record().Count(tb::HapticKind::MediumImpact), 1u);
    EXPECT_EQ(tb::Haptics::Record().Count(tb::HapticKind::Vibrate), 0u) << "no fallback to a plain vibration";
}

TEST_F(GameSettingMgrTest, PlayNumberCountsFromZeroAndIsStoredAtOnce) {
    Boot();
    EXPECT_EQ(settings->PlayNumber(), 0);
    for (int i = 0; i < 3; ++i) settings->SetPlayNumber(settings->PlayNumber() + 1);
    EXPECT_EQ(prefs.values.GetInt("PlayNumber"), 3);
}

TEST_F(GameSettingMgrTest, SessionCountIncludesThisSession) {
    prefs.values.SetString(DataPath::DataKey, R"({"info":{"seasonumber":2147483647},"appinfor":{}})");
    Boot();
    // The saved count is already the largest int, so adding this session must not wrap to a
    // negative number.
    EXPECT_EQ(settings->NumberGameSession, INT_MAX) << "a count at the top stays there";
    prefs.values.SetString(DataPath::DataKey, R"({"info":{"seasonumber":4},"appinfor":{}})");
    // The text in the preferences has changed, so the record is built again before Initilize
    // derives the count from it: 4 + 1 = 5.
    model->CreateData();
    settings->Initilize();
    EXPECT_EQ(settings->NumberGameSession, 5);
    GameSettingMgr::SetSessionCountSource([] { return 12; });
    settings->Initilize();
    // The source's 12 is used as given, with nothing added for this session.
    EXPECT_EQ(settings->NumberGameSession, 12);
    // The source is static and would outlive this fixture, so it is emptied to keep later tests on
    // the derived count.
    GameSettingMgr::SetSessionCountSource({});
}

}  // namespace
