/*
 * Plays the built keyboard scene through simulated pointer input and checks key heights,
 * selection, running tweens and recorded sound plays. The fixture loads a fresh scene for each
 * test, and its helpers find keys by their object names, so those names are part of what is
 * tested. Sounds are checked by clip name in the audio record, which shows what was played as well
 * as what was assigned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "toys/Keyboard/ChangeSound.h"
#include "toys/Keyboard/KeyboardTap.h"
#include "toys/Keyboard/Scene.h"
#include "toys/Keyboard/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Keyboard {
namespace {

using tb::AudioRecordKind;
using tb::Vector2;

class KeyboardTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Keyboard", BuildScene); }
    ChangeSound& Change() { return *tb::FindObjectOfType<ChangeSound>(); }
    tb::SceneObject& Key(const std::string& name) { return *tb::FindObject("Board/Keys/" + name); }
    float Height(const std::string& name) { return Key(name).GetTransform().LocalPosition().y; }
    Vector2 On(const std::string& name) { return toy.ScreenPointOf(Key(name)); }
    std::vector<KeyboardTap*> Keys() { return tb::FindObjectsOfType<KeyboardTap>(); }
    // Counts plays since the scene was loaded, not since the last check, so expectations later in
    // a test include earlier presses.
    size_t Clicks(const char* clip) {
        return tb::AudioSystem::Current()->Record().Count(AudioRecordKind::Play, clip);
    }
};

TEST_F(KeyboardTest, AHeldKeyStaysDownWithOneMotionAndEveryKeyIsUpAfterTheRelease) {
    toy.PressAt(On("Key_G"));
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        toy.Step();
        // Keeps the highest count over the whole hold, because a look at the last frame alone
        // would miss motions that piled up and ended earlier.
        most = std::max(most, tb::Tweens::ActiveCount());
    }
    EXPECT_LE(most, 1) << "a one-second hold keeps one motion for the key";
    EXPECT_NEAR(Height("Key_G"), KeyboardTap::kDown, 1e-5f);
    EXPECT_NEAR(Height("Key_H"), KeyboardTap::kUp, 1e-5f);
    EXPECT_EQ(Clicks("key.thock"), 1u);

    toy.Release();
    // Longer than the key's 0.2 second return, so the motion has ended when the heights are read.
    toy.StepSeconds(0.3f);
    for (KeyboardTap* key : Keys()) {
        EXPECT_NEAR(key->GetTransform().LocalPosition().y, KeyboardTap::kUp, 1e-5f) << key->Owner().Name();
        EXPECT_FALSE(key->isSelect);
    }
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
}

// The pointer stays down across all three keys, so the first must remain pressed until the release
// and the click count must stay at one.
TEST_F(KeyboardTest, SlidingOntoOtherKeysPressesNothingMore) {
    toy.PressAt(On("Key_A"));
    toy.DragTo(On("Key_S"));
    toy.DragTo(On("Key_D"));
    toy.StepSeconds(0.3f);
    EXPECT_NEAR(Height("Key_A"), KeyboardTap::kDown, 1e-5f);
    EXPECT_NEAR(Height("Key_D"), KeyboardTap::kUp, 1e-5f);
    EXPECT_FALSE(Key("Key_D").GetComponent<KeyboardTap>()->isSelect);
    EXPECT_EQ(Clicks("key.thock"), 1u);
    toy.Release();
    toy.StepSeconds(0.3f);
    EXPECT_NEAR(Height("Key_A"), KeyboardTap::kUp, 1e-5f);
}

TEST_F(KeyboardTest, AReleaseMidPressLetsTheKeyUpFromWhereItIs) {
    toy.Tap(On("Key_J"));
    // Still above the pressed height, which proves the release came before the press had finished;
    // otherwise this would only repeat the full-press case.
    EXPECT_GT(Height("Key_J"), KeyboardTap::kDown);
    toy.StepSeconds(0.3f);
    EXPECT_NEAR(Height("Key_J"), KeyboardTap::kUp, 1e-5f);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
}

struct SwapCase {
    int index;
    const char* clip;  // what every key plays afterwards
};

// Inherits the fixture as well as the parameter, so each case starts from a new scene with the
// smooth sound selected.
class KeyboardSwapTest : public KeyboardTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(KeyboardSwapTest, ASwitchButtonGivesEveryKeyItsSoundAndOtherIndexesChangeNothing) {
    Change().swapSound(GetParam().index);
    for (KeyboardTap* key : Keys()) {
        // Stops at the first wrong key, since one failure per key would only repeat the same
        // fault.
        ASSERT_EQ(key->soundTouch.Get()->Clip()->Name(), GetParam().clip) << key->Owner().Name();
    }
    // Two different keys are tapped so that the count covers real presses too. For indexes 0 and 4
    // the expected clip is the starting one, as swapSound returns before touching a source.
    toy.Tap(On("Key_Space"));
    toy.Tap(On("Key_Q"));
    EXPECT_EQ(Clicks(GetParam().clip), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardSwapTest,
                         ::testing::Values(SwapCase{2, "key.tock"}, SwapCase{3, "key.click"},
                                           SwapCase{0, "key.thock"}, SwapCase{4, "key.thock"}),
                         [](const auto& p) { return tb::test::ParamName("Index", p.param.index); });

TEST_F(KeyboardTest, TheButtonsSwapTheSoundAndNeitherTheTrayNorTheSwitchOffClicksAKey) {
    ASSERT_TRUE(toy.Click("ToyCanvas/Switches/Switch_bumpy"));
    EXPECT_EQ(Change().Selected(), 2);
    toy.PressAt(toy.ScreenPointOf("ToyCanvas/Switches"));
    toy.StepSeconds(0.3f);
    toy.Release();
    // Counts plays of any clip, so it covers the press on the switch button as well as the one on
    // the tray.
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(AudioRecordKind::Play), 0u);

    toy.Settings()->SetIsSoundOn(false);
    toy.Tap(On("Key_K"));
    // Checks the bumpy clip because the button press above left that one in the keys. The key must
    // still travel and return with the sound off.
    EXPECT_EQ(Clicks("key.tock"), 0u);
    toy.StepSeconds(0.3f);
    EXPECT_NEAR(Height("Key_K"), KeyboardTap::kUp, 1e-5f);
}

TEST_F(KeyboardTest, TheTourTypesOnTheCrispSwitches) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Change().Selected(), 3);
    // A lower bound, so the tour may type more keys without breaking the test.
    EXPECT_GE(Clicks("key.click"), 2u);
}

}  // namespace
}  // namespace Keyboard
