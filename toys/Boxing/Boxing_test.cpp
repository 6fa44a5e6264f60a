/*
 * Plays the built target through simulated taps and checks what a punch leaves behind: the
 * animator's state, the recorded thud and the live impact effects. The fixture loads the scene
 * with chosen options and turns offsets from the pad's centre into screen points, so a tap runs
 * the same path as a finger: press, ray, trigger. Load comes first in every scene test, since the
 * helpers look up objects in the loaded scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "toys/Boxing/AudioManager.h"
#include "toys/Boxing/Punch.h"
#include "toys/Boxing/Scene.h"
#include "toys/Boxing/Tour.h"
#include "toys/kit/SpentEffect.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Boxing {
namespace {

using tb::Vector2;
using tb::Vector3;

// An area of 1 around x 0 puts the band's edges at -0.5 and 0.5, so 0.5 is still "Center" while
// 0.51 is "Right".
TEST(PunchTrigger, TheHalfAndTheBandOfAHitNameItsRecoil) {
    const Vector3 centre{0.0f, 1.0f, 0.0f};
    const struct {
        Vector3 hit;
        const char* name;
    } cases[] = {
        {{0.0f, 1.0f, 0.0f}, "DownCenter"},  // the centre's own height is the lower half
        {{0.0f, 1.01f, 0.0f}, "UpCenter"},   {{0.5f, 1.5f, 0.0f}, "UpCenter"},  // on the band's edge
        {{-0.5f, 0.2f, 0.0f}, "DownCenter"},                                    // on its other edge
        {{-0.51f, 1.8f, 0.0f}, "UpLeft"},    {{0.51f, 1.8f, 0.0f}, "UpRight"},
        {{-1.2f, 0.0f, 0.0f}, "DownLeft"},   {{1.2f, 0.0f, 0.0f}, "DownRight"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Punch::TriggerName(c.hit, centre, 1.0f), c.name) << c.hit.x << ", " << c.hit.y;
}

class BoxingTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;
    // The pad's face, its centre in world units.
    const Vector3 face{0.0f, 1.45f, -0.32f};

    // The options are captured by value because the builder outlives this call's arguments if the
    // harness keeps it.
    void Load(TargetOptions options = {}) {
        toy.Load("Boxing", [=](tb::Scene&) { BuildTarget(options); });
    }
    Punch& Controller() { return *tb::FindObjectOfType<Punch>(); }
    tb::Animator& Anim() { return *Controller().boxAnim.Get(); }
    tb::Transform& Pad() { return Anim().GetTransform(); }
    // Offsets are in world units on the pad's face at rest; a leaning pad is met slightly
    // elsewhere, hence the loose tolerances on where effects land.
    Vector2 On(float x, float y) { return toy.ScreenPointOf(face + Vector3(x, y, 0.0f)); }
    size_t Effects() { return tb::FindObjectsOfType<toykit::SpentEffect>().size(); }
    // Counts by clip name, which must stay the one BuildTarget gives the synthesised thud.
    size_t Thuds() {
        return tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, "boxing.punch");
    }
};

TEST_F(BoxingTest, APunchUpLeftLeansThePadAwayWithAThudAndAFlashInFrontWhereItLanded) {
    Load();
    toy.Tap(On(-0.9f, 0.7f));
    EXPECT_EQ(Anim().CurrentState(), "UpLeft");
    EXPECT_EQ(Thuds(), 1u);
    auto effects = tb::FindObjectsOfType<toykit::SpentEffect>();
    ASSERT_EQ(effects.size(), 1u);
    const Vector3 at = effects[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.z, Punch::kFrontDepth);
    EXPECT_NEAR(at.x, -0.9f, 0.1f);
    EXPECT_NEAR(at.y, face.y + 0.7f, 0.1f);
    // Just short of the recoil's peak at 0.07 s, where the pitch reaches 12 degrees and the yaw
    // 9.6, so both are well past 5.
    toy.StepSeconds(0.05f);
    const Vector3 lean = Pad().LocalEulerAngles();
    // Folds the angle into -180 to 180, so a lean of -10 degrees stored as 350 does not pass for a
    // large positive one.
    EXPECT_GT(std::remainder(lean.x, 360.0f), 5.0f) << "the top goes back";
    EXPECT_GT(std::remainder(lean.y, 360.0f), 5.0f) << "the left side goes back";
    // Together with the 0.05 s before, this outlasts the 0.52 s recoil.
    toy.StepSeconds(0.6f);
    EXPECT_EQ(Anim().CurrentState(), "Idle");
    EXPECT_NEAR(std::remainder(Pad().LocalEulerAngles().x, 360.0f), 0.0f, 0.01f);
}

TEST_F(BoxingTest, WithoutTheFrontSettingTheFlashSitsOnThePadsFace) {
    Load({.isEffectDisplayInFront = false});
    toy.Tap(On(0.3f, -0.6f));
    EXPECT_EQ(Anim().CurrentState(), "DownCenter");
    auto effects = tb::FindObjectsOfType<toykit::SpentEffect>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects[0]->GetTransform().Position().z, face.z, 0.05f);
}

TEST_F(BoxingTest, AHundredPunchesLeaveNoEffectBehindAndAPunchInARecoilStartsItsOwn) {
    Load();
    for (int i = 0; i < 100; ++i) {
        // The two remainders mix sides and halves, and two steps between taps are meant to land
        // blows while the pad still moves.
        toy.Tap(On(i % 2 ? 0.9f : -0.9f, i % 3 ? 0.6f : -0.6f));
        toy.Step(2);
    }
    EXPECT_EQ(Controller().Punches(), 100);
    toy.Tap(On(0.9f, 0.6f));
    // Lets the first recoil advance, so that a state time near zero shows a restart.
    toy.Step(10);
    toy.Tap(On(0.9f, 0.6f));
    EXPECT_EQ(Anim().CurrentState(), "UpRight");
    EXPECT_LT(Anim().StateTime(), 0.05f) << "the same recoil again starts over";
    toy.StepSeconds(2.0f);
    EXPECT_EQ(Effects(), 0u);
}

TEST_F(BoxingTest, WithSoundOffOrNoSoundPlayerThePadStillRecoilsAndFlashes) {
    Load();
    toy.Settings()->SetIsSoundOn(false);
    toy.Tap(On(0.9f, 0.7f));
    EXPECT_EQ(Anim().CurrentState(), "UpRight");
    EXPECT_EQ(Effects(), 1u);
    EXPECT_EQ(toy.OneShotCount(), 0u);

    Load({.audioManager = false});
    // Sound is on again, so the silence below comes from the absent player and not from the
    // setting.
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(AudioManager::instance) << "the last visit's player is gone with its scene";
    toy.Tap(On(-0.9f, -0.7f));
    EXPECT_EQ(Anim().CurrentState(), "DownLeft");
    EXPECT_EQ(toy.OneShotCount(), 0u);
}

TEST_F(BoxingTest, ASecondSoundPlayerRemovesItselfAndTheFirstPlaysOn) {
    Load();
    AudioManager* first = AudioManager::instance.Get();
    ASSERT_NE(first, nullptr);
    tb::Ref<tb::SceneObject> extra(tb::SceneObject::Create("AnotherAudioManager"));
    extra->AddComponent<AudioManager>();
    // The duplicate asks for its destruction as it wakes; the step gives that time to happen.
    toy.Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(AudioManager::instance.Get(), first);
    toy.Tap(On(0.0f, 0.5f));
    EXPECT_EQ(Thuds(), 1u);
}

TEST_F(BoxingTest, TheTourPunchesTwice) {
    Load();
    // The tour taps fixed screen points and Punches counts ray hits, so a change of camera or pad
    // that makes a tap miss shows here.
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Controller().Punches(), 2);
}

}  // namespace
}  // namespace Boxing
