/*
 * These tests play the toy in a scene harness, mostly with bare fires that change only when
 * sprayed. A typical test loads the scene, moves the fires into or out of the spray's reach, holds
 * a finger at the screen's centre and steps frames while it reads the nozzle's and the
 * controller's counters. The load has to come first, because the fixture's accessors dereference
 * the scene's controller and nozzle unchecked. The two plain tests at the top and near the end do
 * without the fixture: one needs no scene, the other loads two faulty ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "toys/FireExti/GameController.h"
#include "toys/FireExti/MoveEx.h"
#include "toys/FireExti/Scene.h"
#include "toys/FireExti/ScreenShape.h"
#include "toys/FireExti/Tour.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace FireExti {
namespace {

using tb::Vector2;
using tb::Vector3;

// A bare fire: flames that never emit (only their multiplier matters) and `colliders` spheres.
tb::Prefab PlainFire(int colliders) {
    // The count is captured by value, so the template can still be instantiated after this
    // function has returned. The object's name matters: the nozzle ignores colliders whose owner
    // has no "Fire" in its name. Spheres of radius 0.1 set 0.05 apart overlap, so the spray's
    // trigger touches them together.
    return tb::Prefab([colliders](tb::Transform* parent) {
        toykit::Obj fire("Fire", parent);
        for (int i = 0; i < colliders; ++i) fire.Sphere(0.1f, {0.05f * static_cast<float>(i), 0.0f, 0.0f});
        fire.Add<tb::ParticleSystem>()->rateOverTime = 0.0f;
        return fire.Get();
    });
}

class FireExtiTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void LoadWith(int colliders) {
        // With useOwnKinds set, the builder takes this one template instead of the toy's own
        // kinds, so every fire laid is a plain one.
        toy.Load("FireExti", [colliders](tb::Scene&) {
            BuildFireExti({.fireKinds = {PlainFire(colliders)}, .useOwnKinds = true});
        });
    }
    GameController& Controller() { return *GameController::Instance.Get(); }
    MoveEx& Nozzle() { return *tb::FindObjectOfType<MoveEx>(); }
    // Where the spray meets the wall.
    Vector3 Aim() { return Nozzle().GetTransform().Position() + Vector3(0.0f, -0.55f, 0.0f); }
    static float Strength(tb::SceneObject* fire) {
        return fire->GetComponent<tb::ParticleSystem>()->startSizeMultiplier;
    }
    // Every burning fire into the spray (close together), or all but `keep` far out of its reach.
    void Gather(int keep = -1) {
        // The aim is read once, so the fires are placed for where the nozzle is now; a later drag
        // moves the trigger away from them.
        const Vector3 aim = Aim();
        int i = 0;
        for (tb::SceneObject* fire : Controller().Burning()) {
            const bool in = keep < 0 || i == keep;
            // The offsets run from -0.06 to 0.06 in five steps and then repeat, far inside the 0.8
            // wide trigger. The index advances here, after the line above has compared it with
            // `keep`.
            const float dx = 0.03f * static_cast<float>(i++ % 5) - 0.06f;
            fire->GetTransform().SetPosition(in ? Vector3(aim.x + dx, aim.y, GameController::kFireDepth)
                                                : Vector3(6.0f, 6.0f, GameController::kFireDepth));
        }
    }
    Vector2 Centre() { return toy.ScreenSize() * 0.5f; }
};

TEST(FireExtiShape, TheScreenShapePicksBothAreas) {
    struct Case {
        float ratio;
        Area fires;
        Area nozzle;
    };
    // The narrowest and the widest ratio share the smaller areas, while the two between them share
    // the larger ones, so both sides of the middle band are covered.
    const Case cases[] = {
        {1.2f, {-0.5f, 0.6f, -0.7f, 1.5f}, {-0.35f, 0.4f, 0.215f, 1.72f}},
        {1.33f, {-1.0f, 1.0f, -0.7f, 1.55f}, {-0.6f, 0.65f, 0.138f, 1.72f}},
        {1.7f, {-1.0f, 1.0f, -0.7f, 1.55f}, {-0.6f, 0.65f, 0.138f, 1.72f}},
        {2.2f, {-0.5f, 0.6f, -0.7f, 1.5f}, {-0.35f, 0.4f, 0.215f, 1.72f}},
    };
    for (const Case& c : cases) {
        const Area f = FireArea(c.ratio), n = NozzleArea(c.ratio);
        EXPECT_EQ(std::vector<float>({f.xMin, f.xMax, f.yMin, f.yMax}),
                  std::vector<float>({c.fires.xMin, c.fires.xMax, c.fires.yMin, c.fires.yMax}))
            << c.ratio;
        EXPECT_EQ(std::vector<float>({n.xMin, n.xMax, n.yMin, n.yMax}),
                  std::vector<float>({c.nozzle.xMin, c.nozzle.xMax, c.nozzle.yMin, c.nozzle.yMax}))
            << c.ratio;
    }
}

TEST_F(FireExtiTest, AFireAtFullStrengthGoesOutAfterAbout3Point3SecondsOfSpray) {
    LoadWith(1);
    // The other fires, at least two, stay out of reach. The set therefore can't finish, and
    // flameOff is still 1 at the end instead of being reset for a new set.
    Gather(0);
    tb::SceneObject* fire = Controller().Burning().front();
    // The Ref turns false once the object is destroyed, so it can be tested after the raw pointer
    // has gone stale.
    const tb::Ref<tb::SceneObject> watched(fire);
    toy.PressAt(Centre());
    ASSERT_TRUE(Nozzle().Spraying());
    const float from = tb::Time::time();
    while (watched && watched->ActiveSelf() && tb::Time::time() - from < 5.0f) toy.Step();
    // 1 / (0.3 x 0.02) = 166.7 steps: out on the 167th, give or take the frame it is seen in.
    EXPECT_NEAR(tb::Time::time() - from, 3.34f, 0.04f);
    EXPECT_EQ(Nozzle().CountFlameOff, 1);
    EXPECT_EQ(Controller().flameOff, 1);
    toy.Step();
    EXPECT_FALSE(watched) << "destroyed at the frame's end";
    toy.Release();
}

// Spraying 1.5 seconds at 0.3 a second takes 0.45 off a strength of 1, which leaves 0.55. The
// tolerance of 0.04 allows for between six and seven physics steps of 0.006 each. The later
// comparison is exact, because without spray nothing may touch the strength.
TEST_F(FireExtiTest, LiftingStopsTheSprayAtOnceAndAHalfShrunkFireStaysSo) {
    LoadWith(1);
    Gather(0);
    tb::SceneObject* fire = Controller().Burning().front();
    tb::AudioSource& hiss = *Nozzle().soundEx.Get();
    toy.PressAt(Centre());
    toy.StepSeconds(1.5f);
    EXPECT_TRUE(hiss.IsPlaying());
    toy.Release();
    EXPECT_FALSE(Nozzle().Spraying());
    EXPECT_FALSE(hiss.IsPlaying());
    const float left = Strength(fire);
    EXPECT_NEAR(left, 0.55f, 0.04f);
    toy.StepSeconds(2.0f);
    EXPECT_EQ(Strength(fire), left);
    EXPECT_EQ(Nozzle().CountFlameOff, 0);
}

// The first drag stays inside the area, so it shows the plain scale: 100 pixels give 0.1 units.
// The second would carry the nozzle to about x -2.0 and y 3.7; both are clamped, and the result
// must equal the limits exactly.
TEST_F(FireExtiTest, ADragMovesTheNozzleAThousandthOfAUnitAPixelInsideItsArea) {
    LoadWith(1);
    MoveEx& nozzle = Nozzle();
    const Vector3 start = nozzle.GetTransform().Position();
    const Vector2 c = Centre();
    toy.PressAt(c);
    toy.DragTo(c + Vector2(100.0f, -60.0f));
    EXPECT_NEAR(nozzle.GetTransform().Position().x, start.x + 0.1f, 1e-4f);
    EXPECT_NEAR(nozzle.GetTransform().Position().y, start.y - 0.06f, 1e-4f);
    EXPECT_EQ(nozzle.GetTransform().Position().z, start.z);
    toy.DragTo(c + Vector2(-2000.0f, 3000.0f));
    EXPECT_EQ(nozzle.GetTransform().Position().x, nozzle.xMin);
    EXPECT_EQ(nozzle.GetTransform().Position().y, nozzle.yMax);
    toy.Release();
}

// Three physics steps a frame and a fire reported by two colliders: each fire counts once, and
// the next set starts only when the last of this one is out.
TEST_F(FireExtiTest, EachFireCountsOnceAndTheCounterCarriesAcrossSets) {
    LoadWith(2);
    tb::Time::SetTimeScale(3.0f);
    int counted = 0;
    for (int set = 0; set < 2; ++set) {
        const int size = Controller().currentTotalFlame;
        ASSERT_GE(size, 3);
        ASSERT_LE(size, 7);
        // totalFlame grows only when a whole set is out, so a change in it marks the end of the
        // set. The time limit in the loop keeps a fire that won't go out from hanging the test.
        const int before = Controller().totalFlame;
        Gather();
        toy.PressAt(Centre());
        while (Controller().totalFlame == before && tb::Time::time() < 60.0f) {
            toy.Step();
            // A fire counted twice would push the nozzle's count past the sets so far plus this
            // one.
            ASSERT_LE(Nozzle().CountFlameOff, counted + size);
            // Once the set has rolled over, flameOff is back at 0 and the burning fires belong to
            // the next set, so `size` no longer applies.
            if (Controller().totalFlame == before) {
                EXPECT_EQ(static_cast<int>(Controller().Burning().size()), size - Controller().flameOff);
            }
        }
        toy.Release();
        counted += size;
        // The nozzle counts single fires and the controller adds whole sets, so the two agree at a
        // set's end: sets of 5 and 4 give 5, then 9, in both.
        EXPECT_EQ(Controller().totalFlame, counted);
        EXPECT_EQ(Controller().flameOff, 0);
        EXPECT_EQ(Nozzle().CountFlameOff, counted);
        EXPECT_EQ(Nozzle().CountFlameOffText->GetText(), std::to_string(counted));
        EXPECT_EQ(static_cast<int>(Controller().Burning().size()), Controller().currentTotalFlame);
    }
}

TEST_F(FireExtiTest, TheHissAndTheCrackleFollowTheSoundSwitch) {
    // The switch is turned off before the scene is built, so this also checks that sources created
    // later start muted. Mute and play are separate states: the spray still runs, and the hiss
    // becomes audible in mid-press.
    toy.Settings()->SetIsSoundOn(false);
    LoadWith(1);
    tb::AudioSource& hiss = *Nozzle().soundEx.Get();
    EXPECT_TRUE(hiss.Mute());
    toy.PressAt(Centre());
    toy.Step(3);
    EXPECT_TRUE(Nozzle().Spraying()) << "it sprays on silently";
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(hiss.Mute());
    toy.Release();
    for (tb::AudioSource* s : tb::FindObjectsOfType<tb::AudioSource>()) EXPECT_FALSE(s->Mute());
}

TEST_F(FireExtiTest, ASecondControllerRemovesItselfAndTheFirstKeepsTheWall) {
    LoadWith(1);
    GameController* first = &Controller();
    // The late controller finds the instance taken and destroys its own object. That takes effect
    // at a frame's end, hence the steps before the controllers are counted.
    toykit::Obj("Late").Add<GameController>()->objectPrefabs = {PlainFire(1)};
    toy.Step(2);
    EXPECT_EQ(GameController::Instance.Get(), first);
    EXPECT_EQ(tb::FindObjectsOfType<GameController>().size(), 1u);
}

TEST(FireExtiScene, BadFireTemplatesAreLoggedAndTheToyStillSprays) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    // This fire has a collider but no flames, so each copy laid is rejected and the set ends up
    // with 0 fires.
    const tb::Prefab noFlames(
        [](tb::Transform* parent) { return toykit::Obj("Fire", parent).Sphere(0.1f).Get(); });
    toy.Load("FireExti", [&](tb::Scene&) { BuildFireExti({.fireKinds = {noFlames}, .useOwnKinds = true}); });
    EXPECT_TRUE(log.Contains("no particle system"));
    EXPECT_EQ(GameController::Instance.Get()->currentTotalFlame, 0);
    // Here the template list itself is empty, which the controller reports in Start. The nozzle
    // needs no fires to spray, so a press must still work.
    toy.Load("bare", [](tb::Scene&) { BuildFireExti({.useOwnKinds = true}); });
    EXPECT_TRUE(log.Contains("no fire templates"));
    toy.PressAt(toy.ScreenSize() * 0.5f);
    EXPECT_TRUE(tb::FindObjectOfType<MoveEx>()->Spraying());
    toy.Release();
}

TEST_F(FireExtiTest, TheTourSpraysTheWall) {
    LoadWith(1);
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    // The tour has to end with the finger lifted, or the nozzle would still be spraying.
    EXPECT_FALSE(Nozzle().Spraying());
}

}  // namespace
}  // namespace FireExti
