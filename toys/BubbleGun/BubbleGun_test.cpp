/*
 * Plays the toy as a child would, pressing, touching and clicking on the built scene, then
 * stepping frames and reading back sound, particles, tilt and which gun is active. The fixture
 * loads the scene before each of its tests, and its helpers look objects up afresh on every call,
 * so they stay right after a reload or a swap. They dereference what they find, so a scene must be
 * loaded and, for the helpers built on the shown gun, one gun must be active. The last test stands
 * outside the fixture because it loads a scene of its own.
 */
#include "toys/BubbleGun/BubbleGun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchPhase.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "toys/BubbleGun/Scene.h"
#include "toys/BubbleGun/Swap.h"
#include "toys/BubbleGun/Tour.h"
#include "toys/kit/SpinRate.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace BubbleGun {
namespace {

using tb::TouchPhase;
using tb::Vector2;

class BubbleGunTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("BubbleGun", BuildScene); }
    Swap& Swapper() { return *tb::FindObjectOfType<Swap>(); }
    // The gun shown now.
    BubbleGun& Gun() { return *tb::FindObjectOfType<BubbleGun>(); }
    // Goes through the swapper's list, so it reaches hidden guns as well; the index is the one the
    // buttons use.
    BubbleGun& GunAt(size_t i) { return *Swapper().Guns[i].Get()->GetComponent<BubbleGun>(); }
    Vector2 OnGun() { return toy.ScreenPointOf(Gun().Owner()); }
    tb::ParticleSystem& Bubbles(BubbleGun& gun) { return *gun.bubbleFx.Get(); }
    // The gun's own source (a gun never shown has not taken it yet).
    tb::AudioSource& Whirr(BubbleGun& gun) { return *gun.Owner().GetComponent<tb::AudioSource>(); }
    // Brings the angle into a signed range, so that a gun five degrees down reads -5 rather than
    // 355.
    float Tilt() { return toykit::SpinRate::DeltaAngle(0.0f, Gun().GetTransform().LocalEulerAngles().z); }
    // Gives the index of the one active gun, -1 when none is active and -2 when several are, so
    // comparing with an index also proves that the others are hidden.
    int Shown() {
        int shown = -1;
        for (size_t i = 0; i < Swapper().Guns.size(); ++i) {
            if (Swapper().Guns[i].Get()->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        }
        return shown;
    }
};

TEST_F(BubbleGunTest, APressLiftedAtOnceWhirrsBrieflyAndBlowsNoBubble) {
    toy.PressAt(OnGun());
    EXPECT_TRUE(Whirr(Gun()).IsPlaying());
    toy.Release();
    EXPECT_FALSE(Whirr(Gun()).IsPlaying());
    EXPECT_FALSE(Bubbles(Gun()).IsPlaying());
    toy.Step(5);
    EXPECT_EQ(Bubbles(Gun()).ParticleCount(), 0);
}

TEST_F(BubbleGunTest, AHoldBlowsAStreamUntilTheFingerLiftsAndTheBubblesFinishTheirDrift) {
    toy.PressAt(OnGun());
    toy.DragTo(OnGun());
    toy.Step(60);
    EXPECT_TRUE(Whirr(Gun()).IsPlaying());
    EXPECT_TRUE(Bubbles(Gun()).IsPlaying());
    // Counted before the lift, as the yardstick for how many bubbles must survive it.
    const int blown = Bubbles(Gun()).ParticleCount();
    EXPECT_GT(blown, 12);
    toy.Release();
    EXPECT_FALSE(Whirr(Gun()).IsPlaying());
    EXPECT_FALSE(Bubbles(Gun()).IsPlaying());
    EXPECT_GT(Bubbles(Gun()).ParticleCount(), blown / 2) << "those in the air drift on";
    // Longer than the longest bubble life the scene sets, 4.2 seconds, so the last bubble blown
    // before the lift has gone too.
    toy.StepSeconds(4.5f);
    EXPECT_EQ(Bubbles(Gun()).ParticleCount(), 0);

    toy.PressAt(OnGun());
    toy.Step(10);
    EXPECT_LT(Whirr(Gun()).Time(), 0.2f) << "a new spray is heard from its start";
    toy.Release();
}

TEST_F(BubbleGunTest, AFingerSlidingUpOrDownTiltsTheGunAndAMouseOnlyBlows) {
    const Vector2 at = OnGun();
    ASSERT_TRUE(toy.Touch(0, TouchPhase::Began, at));
    // Tilt follows the finger's height against where it began: 20 pixels up gives 10 degrees, and
    // the next move, to 10 pixels below the start, gives -5. The 30 pixels sideways add nothing.
    ASSERT_TRUE(toy.Touch(0, TouchPhase::Moved, at + Vector2(0.0f, 20.0f)));
    EXPECT_NEAR(Tilt(), 10.0f, 1e-3f) << "half a degree a pixel, the wand up";
    ASSERT_TRUE(toy.Touch(0, TouchPhase::Moved, at + Vector2(30.0f, -10.0f)));
    EXPECT_NEAR(Tilt(), -5.0f, 1e-3f) << "sideways movement does not tilt";
    ASSERT_TRUE(toy.Touch(0, TouchPhase::Ended, at + Vector2(30.0f, -10.0f)));
    EXPECT_FALSE(Whirr(Gun()).IsPlaying());

    // The earlier slide left the gun at -5 degrees, and the mouse drag must leave exactly that,
    // hence the comparison without a tolerance.
    const float before = Tilt();
    toy.PressAt(at);
    toy.DragTo(at + Vector2(0.0f, 60.0f));
    toy.DragTo(at + Vector2(0.0f, 90.0f));
    EXPECT_TRUE(Bubbles(Gun()).IsPlaying());
    EXPECT_EQ(Tilt(), before);
    toy.Release();
}

TEST_F(BubbleGunTest, SwappingShowsOneGunAndAnIndexOutsideTheListChangesNothing) {
    tb::ScopedLogCapture log;
    struct Case {
        int index;
        int shown;
    };
    // The cases run in order on one scene. The two bad indexes expect 0 because the last good swap
    // was to 0, and a refused swap has to leave that gun showing.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{0, 0}, Case{5, 0}, Case{-1, 0}}) {
        Swapper().swapGun(c.index);
        EXPECT_EQ(Shown(), c.shown) << "swap to " << c.index;
    }
    EXPECT_TRUE(log.Contains("no gun 5 of 3"));
    EXPECT_TRUE(toy.Click("ToyCanvas/Guns/Gun_Rocket"));
    EXPECT_EQ(Shown(), 2);
    toy.PressAt(OnGun());
    toy.Step(20);
    EXPECT_GT(Bubbles(GunAt(2)).ParticleCount(), 0) << "the rocket blows";
    toy.Release();
}

TEST_F(BubbleGunTest, AGunSwappedAwayMidSprayFallsSilent) {
    toy.PressAt(OnGun());
    toy.Step(10);
    // The press is still held here. The old gun has to stop though no release has reached it, and
    // the later release must not leave the new gun whirring.
    Swapper().swapGun(1);
    EXPECT_FALSE(Whirr(GunAt(0)).IsPlaying());
    EXPECT_FALSE(Bubbles(GunAt(0)).IsPlaying());
    toy.Step(5);
    toy.Release();
    EXPECT_FALSE(Whirr(GunAt(1)).IsPlaying());
}

TEST_F(BubbleGunTest, WithSoundOffEveryWhirrIsMutedFromTheStartAndFollowsTheSwitch) {
    toy.Settings()->SetIsSoundOn(false);
    // Loads again with the sound already off, so the guns meet the setting as they start rather
    // than as a change.
    toy.Load("BubbleGun", BuildScene);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Whirr(GunAt(i)).Mute()) << i;
    toy.PressAt(OnGun());
    toy.Step(10);
    EXPECT_TRUE(Whirr(Gun()).IsPlaying()) << "it runs on silently";
    EXPECT_TRUE(Bubbles(Gun()).IsPlaying());
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Whirr(Gun()).Mute());
    Swapper().swapGun(2);
    EXPECT_FALSE(Whirr(GunAt(2)).Mute());
    toy.Release();
}

TEST_F(BubbleGunTest, TheTourBlowsWithTheBlasterAndTheFish) {
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    EXPECT_EQ(Shown(), 1);
    // The blaster is hidden by now, yet its bubbles and its tilt can still be read through the
    // list. Its 15 degrees match a slide of 30 pixels at half a degree a pixel.
    EXPECT_GT(Bubbles(GunAt(0)).ParticleCount(), 0);
    EXPECT_GT(Bubbles(GunAt(1)).ParticleCount(), 0);
    EXPECT_NEAR(toykit::SpinRate::DeltaAngle(0.0f, GunAt(0).GetTransform().LocalEulerAngles().z), 15.0f,
                1e-3f);
}

TEST(BubbleGunScene, AGunWithoutBubblesOrWhirrAndASwapOfAGoneGunSayWhatIsMissingAndRun) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene& scene) {
        BuildScene(scene);
        // A gun with only a collider to be pressed by: no particle system is assigned and no audio
        // source added, so each missing part must be logged and the press still survived.
        tb::SceneObject* bare = tb::SceneObject::Create("Bare");
        bare->GetTransform().SetPosition({3.0f, 3.0f, 0.0f});
        bare->AddComponent<tb::BoxCollider>();
        bare->AddComponent<BubbleGun>();
    });
    EXPECT_TRUE(log.Contains("'Bare' has no bubbles"));
    EXPECT_TRUE(log.Contains("'Bare' has no whirr"));
    toy.PressAt(toy.ScreenPointOf("Bare"));
    toy.Step(5);
    toy.Release();

    Swap& swap = *tb::FindObjectOfType<Swap>();
    tb::Destroy(swap.Guns[1].Get());
    // Gives the destruction a frame to take effect before the swap.
    toy.Step();
    // The list keeps its three entries, so index 1 is still in range. The swap hides the others
    // and finds nothing to show, which leaves no gun active until the next swap.
    swap.swapGun(1);
    EXPECT_FALSE(swap.Guns[0].Get()->ActiveSelf());
    swap.swapGun(0);
    EXPECT_TRUE(swap.Guns[0].Get()->ActiveSelf());
}

}  // namespace
}  // namespace BubbleGun
