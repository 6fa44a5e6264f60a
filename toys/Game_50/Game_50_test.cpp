/*
 * Plays the crocodile scene through simulated taps and stepped time, then checks the controller's
 * counters, the teeth's positions, the jaw's angle and the recorded sounds. The sore tooth is
 * found by reading the teeth's flags, so the checks hold whichever tooth a game picks. Waits are
 * reckoned from a tooth's arrival, kSinkSeconds (0.25 s) after its press, because Tooth::Sunk is
 * what clicks and bites. The parameterised cases share one set of end checks, and the last test
 * builds a bare controller of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_50/CrocodileController.h"
#include "toys/Game_50/Scene.h"
#include "toys/Game_50/Tooth.h"
#include "toys/Game_50/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_50 {
namespace {

using tb::AudioRecordKind;

// Members are public because the EndCase lambdas, which are not members themselves, drive the
// fixture through a CrocTest reference.
class CrocTest : public ::testing::Test {
public:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_50", BuildScene); }
    CrocodileController& Croc() { return *CrocodileController::Instance(); }
    // The index is both the place in tooths and the number in the name Tooth_i, since BuildScene
    // appends the teeth in the order it names them. Press relies on the same match.
    Tooth& At(int i) { return *Croc().tooths[i].Get(); }
    // Gives the first flagged tooth, or -1 when none is flagged, so a result of 0 or more shows
    // that the game has chosen one.
    int Sore() {
        for (int i = 0; i < 5; ++i) {
            if (At(i).isfalse) return i;
        }
        return -1;
    }
    // Returns a list of its own, so a loop over it keeps its indices even if a reset moves the
    // flag meanwhile.
    std::vector<int> Safe() {
        std::vector<int> safe;
        for (int i = 0; i < 5; ++i) {
            if (!At(i).isfalse) safe.push_back(i);
        }
        return safe;
    }
    // Aims at the Crown child, 0.55 along the tooth, because the tooth's own origin is its base on
    // the gum.
    void Press(int i) { toy.Tap(toy.ScreenPointOf("Croc/Teeth/Tooth_" + std::to_string(i) + "/Crown")); }
    int DownCount() {
        int down = 0;
        for (int i = 0; i < 5; ++i) down += At(i).IsDown() ? 1 : 0;
        return down;
    }
    bool AllUp() {
        for (int i = 0; i < 5; ++i) {
            // The squared limit 1e-8 is a distance of 0.0001, tiny against the one-unit travel, so
            // a tooth that has begun to sink no longer counts as up.
            if ((At(i).GetTransform().Position() - At(i).defaultState).SqrMagnitude() > 1e-8f) return false;
        }
        return true;
    }
    // Each wait of 0.3 s outlasts the 0.25 s sink, so a press has clicked before the next one
    // starts. On return the last click is about 0.05 s old, which the callers' later waits build
    // on.
    void UseUp() {
        for (const int i : Safe()) {
            Press(i);
            toy.StepSeconds(0.3f);
        }
    }
    size_t Played(const char* clip) {
        return tb::AudioSystem::Current()->Record().Count(AudioRecordKind::OneShot, clip);
    }
    float JawFromOpen() {
        return tb::Quaternion::Angle(Croc()._crocodileTrans.Get()->Rotation(),
                                     tb::Quaternion::Euler(Croc().defaultAngle));
    }
};

TEST_F(CrocTest, FourSafePressesEndTheGameAndThreeSecondsAfterTheLastClickANewOneBegins) {
    ASSERT_EQ(Safe().size(), 4u);
    EXPECT_EQ(Croc().numberTouch, 4);
    for (const int i : Safe()) {
        Press(i);
        toy.StepSeconds(0.3f);
    }
    EXPECT_EQ(DownCount(), 4);
    EXPECT_EQ(Played("croc.tooth"), 4u);
    EXPECT_EQ(Croc().numberTouch, 0);
    EXPECT_FALSE(Croc().isComplete);
    const int games = Croc().Games();
    toy.StepSeconds(2.85f);  // 2.9 s after the fourth click
    EXPECT_EQ(Croc().Games(), games);
    // This brings the time to about 3.05 s after the fourth click, just past the 3 s delay.
    toy.StepSeconds(0.15f);
    EXPECT_EQ(Croc().Games(), games + 1);
    EXPECT_TRUE(AllUp());
    EXPECT_EQ(Croc().numberTouch, 4);
    EXPECT_GE(Sore(), 0);
    EXPECT_EQ(Played("croc.bite"), 0u);
}

TEST_F(CrocTest, ADownToothPressedAgainCountsAndClicks) {
    const int tooth = Safe()[0];
    Press(tooth);
    toy.StepSeconds(0.3f);
    // The tooth has nowhere left to go, but its second motion still completes and calls Sunk. Two
    // presses on one tooth therefore take numberTouch from 4 to 2.
    Press(tooth);
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(At(tooth).IsDown());
    EXPECT_EQ(Croc().numberTouch, 2);
    EXPECT_EQ(Played("croc.tooth"), 2u);
}

TEST_F(CrocTest, TheSoreToothAsTheLastPressBitesAndResetsOnce) {
    const std::vector<int> safe = Safe();
    for (int k = 0; k < 3; ++k) {
        Press(safe[k]);
        toy.StepSeconds(0.3f);
    }
    const int games = Croc().Games();
    Press(Sore());
    // The sink takes 0.25 s of this, which leaves 0.15 s for the jaw to shut.
    toy.StepSeconds(0.4f);
    EXPECT_TRUE(Croc().isComplete);
    EXPECT_EQ(Croc().numberTouch, 0);
    EXPECT_LT(tb::Quaternion::Angle(Croc()._crocodileTrans.Get()->Rotation(),
                                    tb::Quaternion::Euler(Croc().biteAngle)),
              0.01f);
    EXPECT_EQ(Played("croc.bite"), 1u);
    // Four clicks, not three: Sunk plays the click after calling Bite, so the sore tooth clicks as
    // well.
    EXPECT_EQ(Played("croc.tooth"), 4u);
    Press(safe[3]);  // the jaw is shut: ignored
    toy.StepSeconds(0.3f);
    EXPECT_FALSE(At(safe[3]).IsDown());
    toy.StepSeconds(3.0f);
    EXPECT_EQ(Croc().Games(), games + 1);
    EXPECT_FALSE(Croc().isComplete);
    EXPECT_LT(JawFromOpen(), 0.01f);
    // The last touch and the bite are both reasons for a new game. Waiting longer than the 3 s
    // delay once more shows that a second reset was not queued.
    toy.StepSeconds(3.5f);
    EXPECT_EQ(Croc().Games(), games + 1) << "one reset for the game";
}

// What happens around a game's end: the presses, then 5 s for every reset due.
struct EndCase {
    const char* name;
    // A plain function pointer, so a case's lambda can capture nothing and must reach everything
    // through its argument.
    void (*play)(CrocTest& t);
    // New games counted from before the presses to the end of the 5 s wait; bites counts the bite
    // sounds recorded.
    int resets;
    int bites;
};

class CrocEndTest : public CrocTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(CrocEndTest, EachGameEndsWithOneResetAndAtMostOneBite) {
    const int games = Croc().Games();
    GetParam().play(*this);
    // Covers the 3 s delay and leaves 2 s in which a surplus reset or a late bite would show up in
    // the counts.
    toy.StepSeconds(5.0f);
    EXPECT_EQ(Croc().Games() - games, GetParam().resets);
    EXPECT_EQ(Played("croc.bite"), static_cast<size_t>(GetParam().bites));
    EXPECT_TRUE(AllUp())
        << "a tooth still moving at the reset stops up, and no new sore tooth bites unpressed";
    EXPECT_FALSE(Croc().isComplete);
    EXPECT_LT(JawFromOpen(), 0.01f);
    EXPECT_FALSE(Croc().ResetPending());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrocEndTest,
    ::testing::Values(
        // Used up, then every tooth pressed 0.1 s before the reset.
        EndCase{"PressedJustBeforeTheReset",
                [](CrocTest& c) {
                    c.UseUp();
                    // UseUp has already run about 0.05 s past the fourth click, so the reset's 3 s
                    // are partly spent before this wait.
                    c.toy.StepSeconds(2.55f);
                    // The sore tooth is among these five. OnReset kills a motion still running and
                    // puts the tooth up, so the case expects no bite.
                    for (int i = 0; i < 5; ++i) {
                        c.toy.PressAt(
                            c.toy.ScreenPointOf("Croc/Teeth/Tooth_" + std::to_string(i) + "/Crown"));
                        c.toy.Release();
                    }
                },
                1, 0},
        EndCase{"DoubleTapOnTheSoreTooth",
                [](CrocTest& c) {
                    const int sore = c.Sore();
                    // No wait separates the two taps, so two motions can run on one tooth and each
                    // arrival calls Bite. The case still expects one sound and one reset.
                    c.toy.PressAt(c.toy.ScreenPointOf("Croc/Teeth/Tooth_" + std::to_string(sore) + "/Crown"));
                    c.toy.Release();
                    c.toy.PressAt(c.toy.ScreenPointOf("Croc/Teeth/Tooth_" + std::to_string(sore) + "/Crown"));
                    c.toy.Release();
                },
                1, 1},
        EndCase{"ExtraPressesWhenUsedUp",
                [](CrocTest& c) {
                    // The sore tooth at the right end, so no press on a sunk tooth reaches it past
                    // its neighbours.
                    for (int i = 0; i < 5; ++i) c.At(i).OnReset(i == 4);
                    // With the flag moved to tooth 4, this sinks teeth 0 to 3; the loop below then
                    // presses two of them again with no touches left.
                    c.UseUp();
                    for (const int i : {0, 2}) {
                        c.Press(i);
                        c.toy.StepSeconds(0.3f);
                    }
                },
                1, 0}),
    [](const auto& p) { return tb::test::ParamName(p.param.name); });

TEST_F(CrocTest, TheClickAndTheBiteFollowTheSoundSwitch) {
    toy.Settings()->SetIsSoundOn(false);
    Press(Safe()[0]);
    Press(Sore());
    toy.StepSeconds(0.5f);
    // The switch silences the sounds but must leave the game's course alone, so the bite itself
    // still has to happen.
    EXPECT_TRUE(Croc().isComplete);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u) << "the crocodile has no haptics";
}

TEST_F(CrocTest, LeavingMidBiteLeavesNoTweenOrTimedCallBehind) {
    Press(Sore());
    // Just past the sink's 0.25 s, so the bite has started and the jaw is still turning when the
    // scene is replaced.
    toy.StepSeconds(0.28f);
    toy.Load("empty", [](tb::Scene&) {});
    // Longer than the 3 s reset delay, so a timed call kept from the old scene would come due
    // within this wait.
    toy.StepSeconds(3.5f);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
    EXPECT_EQ(tb::FindObjectOfType<CrocodileController>(), nullptr);
}

TEST_F(CrocTest, TheTourPressesTheTeeth) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // The sore tooth differs from run to run, so the tour may end on a bite, with the touches used
    // up or with teeth simply down; each outcome is accepted.
    EXPECT_TRUE(Croc().isComplete || Croc().numberTouch <= 0 || DownCount() > 0);
    EXPECT_GE(Played("croc.tooth"), 1u);
}

TEST(CrocScene, WithoutAJawOrTeethTheCrocodileSaysSoAndRuns) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    // The controller gets neither teeth nor a jaw here. It has to log both gaps and then survive a
    // tap and a few frames.
    toy.Load("bare",
             [](tb::Scene&) { tb::SceneObject::Create("Croc")->AddComponent<CrocodileController>(); });
    EXPECT_TRUE(log.Contains("no jaw"));
    EXPECT_TRUE(log.Contains("no teeth"));
    toy.Tap({270, 300});
    toy.Step(5);
    EXPECT_FALSE(CrocodileController::Instance()->isComplete);
}

}  // namespace
}  // namespace Game_50
