/*
 * Checks that a looping source is muted to match the sound setting, and that the component gives
 * up the setting's single callback slot when it is disabled or its scene is left. Load builds a
 * toy with one loop and its switch; the tests then change the setting and read the mute flag, the
 * slot and the values told.
 */
#include <gtest/gtest.h>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "toys/kit/LoopSoundSwitch.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

class LoopSoundSwitchTest : public ::testing::Test {
protected:
    ToySceneHarness toy;
    std::vector<bool> told;

    LoopSoundSwitch& Load() {
        toy.Load("loops", [this](tb::Scene&) {
            tb::SceneObject* o = tb::SceneObject::Create("Toy");
            auto* loop = o->AddComponent<tb::AudioSource>();
            loop->SetLoop(true);
            auto* link = o->AddComponent<LoopSoundSwitch>();
            link->loops.emplace_back(loop);
            link->onSoundChange = [this](bool on) { told.push_back(on); };
        });
        return *tb::FindObject("Toy")->GetComponent<LoopSoundSwitch>();
    }
    bool Muted() { return tb::FindObject("Toy")->GetComponent<tb::AudioSource>()->Mute(); }
};

TEST_F(LoopSoundSwitchTest, LoopsStartMutedWhenSoundIsOffAndFollowTheSwitch) {
    toy.Settings()->SetIsSoundOn(false);
    Load();
    EXPECT_TRUE(Muted());
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Muted());
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(Muted());
    // Only the two changes made after loading are told, not the muted start.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(LoopSoundSwitchTest, DisablingGivesTheSlotBackButNotSomeoneElses) {
    LoopSoundSwitch& link = Load();
    link.SetEnabled(false);
    EXPECT_FALSE(toy.Settings()->OnSoundChange);
    // The disabled switch misses this change, so the loop stays unmuted until enabling applies the
    // current setting.
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_FALSE(Muted());

    link.SetEnabled(true);
    EXPECT_TRUE(Muted());
    int other = 0;
    // Another owner takes the slot while the switch is enabled. Disabling must leave that callback
    // in place, so the next change raises other to 1.
    toy.Settings()->OnSoundChange = GameSettingMgr::SoundChangeCallback([&other] { ++other; });
    link.SetEnabled(false);
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_EQ(other, 1);
}

TEST_F(LoopSoundSwitchTest, ALeftToyIsNeverCalled) {
    Load();
    toy.Load("empty", [](tb::Scene&) {});
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(toy.Settings()->OnSoundChange);
}

}  // namespace
}  // namespace toykit
