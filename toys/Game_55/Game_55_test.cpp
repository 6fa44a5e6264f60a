/*
 * Plays the glass toy in a test harness with presses, drags and clicks, and checks what is left in
 * the scene. The pane's tests count objects named "Crack" and the recorded sounds and haptic taps,
 * with times that follow from the 0.35 s wait and the 4 s fade. The tests that load with cutRoom
 * count the glassware after cutting, shattering and laying the table again. The last one plays the
 * toy's tour from start to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "toys/Game_55/BrokenGlassController.h"
#include "toys/Game_55/GlassRoom.h"
#include "toys/Game_55/Scene.h"
#include "toys/Game_55/Tour.h"
#include "toys/kit/RoomToggle.h"
#include "toys/kit/shatter/ShatterToolASMR.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_55 {
namespace {

using tb::Vector2;
using tb::Vector3;

// GoogleTest makes a new fixture for each test, so no crack or record carries over. Load has to
// come first, since the helpers search the loaded scene.
class GlassTest : public testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(GlassOptions options = {}) {
        // The options are captured by value, so the builder doesn't depend on the lifetime of
        // Load's argument.
        toy.Load("Game_55", [options](tb::Scene&) { BuildGlass(options); });
    }
    BrokenGlassController& Pane() { return *tb::FindObjectOfType<BrokenGlassController>(); }
    // Every crack made so far, shown or pooled.
    static std::vector<tb::SpriteRenderer*> Cracks() {
        std::vector<tb::SpriteRenderer*> out;
        // Goes through all objects because pooled cracks are inactive. One already marked for
        // destruction can still be listed, so it is filtered out.
        for (tb::SceneObject* o : tb::Engine::Current()->Scenes().ActiveScene().AllObjects())
            if (o->Name() == "Crack" && !o->IsDestroyPending())
                out.push_back(o->GetComponent<tb::SpriteRenderer>());
        return out;
    }
    static int Shown() {
        int n = 0;
        for (tb::SpriteRenderer* s : Cracks()) n += s->Owner().ActiveSelf() ? 1 : 0;
        return n;
    }
    // Counts pieces as well as whole props, since a piece carries the same component: cutting one
    // of three leaves four. The filter drops a prop that its pieces have replaced.
    static std::vector<ShatterToolASMR*> Glassware() {
        std::vector<ShatterToolASMR*> out;
        for (ShatterToolASMR* t : tb::FindObjectsOfType<ShatterToolASMR>())
            if (!t->Owner().IsDestroyPending()) out.push_back(t);
        return out;
    }
};

TEST_F(GlassTest, HoldingStillCracksTheSameSpotEveryThirdOfASecond) {
    Load();
    toy.PressAt({270, 480});
    // A fourth crack would be due at 1.05 s, just after this hold ends.
    toy.StepSeconds(1.0f);
    toy.Release();
    // At 0, 0.35 and 0.7 s: three cracks, each with its crash and its tap.
    ASSERT_EQ(Cracks().size(), 3u);
    // The camera and finger stay still, so the cracks share one x; z 0 is the plane the controller
    // puts them on.
    for (tb::SpriteRenderer* s : Cracks()) {
        EXPECT_NEAR(s->GetTransform().Position().x, Cracks()[0]->GetTransform().Position().x, 1e-4f);
        EXPECT_FLOAT_EQ(s->GetTransform().Position().z, 0.0f);
    }
    EXPECT_EQ(toy.OneShotCount(), 3u);
    EXPECT_EQ(toy.HapticTapCount(), 3u);
}

TEST_F(GlassTest, SlidingLeavesATrailAndFadedCracksComeBackOpaqueAndWhite) {
    Load();
    toy.PressAt({150, 300});
    // The finger moves 5 pixels a frame on both axes. The wait of 0.35 s is 21 frames, so the
    // cracks are about 105 pixels apart.
    for (int i = 1; i <= 48; ++i)
        toy.DragTo({150.0f + 5.0f * static_cast<float>(i), 300.0f + 5.0f * static_cast<float>(i)});
    toy.Release();
    // 48 frames are 0.8 s: cracks at 0, 0.35 and 0.7 s along the way.
    const std::vector<tb::SpriteRenderer*> trail = Cracks();
    ASSERT_EQ(trail.size(), 3u);
    // The left to right order holds as long as the scene lists objects in the order they were
    // made.
    EXPECT_LT(trail[0]->GetTransform().Position().x, trail[1]->GetTransform().Position().x);
    EXPECT_LT(trail[1]->GetTransform().Position().x, trail[2]->GetTransform().Position().x);
    toy.StepSeconds(2.0f);
    // The first crack is now 2.8 s into its 4 s fade. The wide bounds check only that it is part
    // faded, whatever the tween's easing.
    EXPECT_GT(trail[0]->GetColor().a, 0.05f);
    EXPECT_LT(trail[0]->GetColor().a, 0.95f) << "fading";
    // Now 5.3 s after the press; the last crack, made at 0.7 s, was done at 4.7 s.
    toy.StepSeconds(2.5f);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Pane().poolingObject.size(), 3u);
    for (tb::SpriteRenderer* s : trail) EXPECT_EQ(s->GetColor(), tb::Color(1, 1, 1, 1));
    // The next crack is one of them, not a new one.
    toy.Tap({400, 700});
    EXPECT_EQ(Cracks().size(), 3u);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(GlassTest, SwitchesOffMeansNoCrashAndNoTap) {
    Load();
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    // Clears what loading may have recorded, so the zeros below speak for the tap alone.
    toy.ClearRecords();
    toy.Tap({270, 480});
    // The switches silence the feedback only; the crack still shows.
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

// The fades are the cracks' own tweens: a crack that is gone mid-fade is not touched, nor pooled.
TEST_F(GlassTest, ACrackDestroyedMidFadeIsLeftAlone) {
    Load();
    toy.Tap({270, 480});
    toy.StepSeconds(1.0f);
    tb::Destroy(&Cracks()[0]->Owner());
    // Goes past the moment the fade would have ended, when the crack would have joined the pool.
    toy.StepSeconds(4.0f);
    EXPECT_TRUE(Pane().poolingObject.empty());
    // With the pool empty this tap has to make a new crack.
    toy.Tap({200, 400});
    EXPECT_EQ(Shown(), 1);
}

TEST_F(GlassTest, APressOnTheRoomButtonCracksNothing) {
    Load();
    toy.Click("ToyCanvas/Corner/ButtonRoom");
    toy.Step(2);
    EXPECT_TRUE(tb::FindObjectOfType<toykit::RoomToggle>()->InSecond());
    // The second click brings the pane back, so the count at the end covers a press made on each
    // side of the toggle.
    toy.Click("ToyCanvas/Corner/ButtonRoom");
    toy.Step(2);
    EXPECT_FALSE(tb::FindObjectOfType<toykit::RoomToggle>()->InSecond());
    EXPECT_EQ(Cracks().size(), 0u);
}

TEST_F(GlassTest, AStrokeCutsTheGlasswareAndATapShattersIt) {
    Load({.cutRoom = true});
    toy.StepSeconds(0.6f);
    ASSERT_EQ(Glassware().size(), 3u);
    tb::SceneObject* vase = tb::FindObject("Game_55/CutRoom/Props/Vase");
    ASSERT_NE(vase, nullptr);
    // The aim is worked out from a point 0.45 up the vase, so it follows the vase if the layout or
    // camera changes.
    const Vector2 at = toy.ScreenPointOf(vase->GetTransform().TransformPoint({0, 0.45f, 0}));
    toy.ClearRecords();
    // Starts and ends 60 pixels to either side, so the stroke passes right across the vase.
    toy.Drag(at + Vector2(-60, 30), at + Vector2(60, 0), 8);
    toy.Step(6);
    // Three props less the vase, plus its two halves.
    EXPECT_EQ(Glassware().size(), 4u) << "the vase in two";
    EXPECT_GE(toy.OneShotCount(), 1u);
    const Vector2 bottle = toy.ScreenPointOf(
        tb::FindObject("Game_55/CutRoom/Props/Bottle")->GetTransform().TransformPoint({0, 0.4f, 0}));
    toy.Tap(bottle);
    toy.Step(2);
    // At least two pieces in place of the bottle turn four into five or more; the exact number is
    // left open.
    EXPECT_GE(Glassware().size(), 5u) << "the bottle in pieces";
}

TEST_F(GlassTest, PiecesGoAndTheTableIsLaidAgain) {
    Load({.cutRoom = true});
    toy.StepSeconds(0.6f);
    for (const char* name : {"Bottle", "Vase", "Block"}) {
        tb::SceneObject* o = tb::FindObject(std::string("Game_55/CutRoom/Props/") + name);
        ASSERT_NE(o, nullptr) << name;
        // Sends the message straight to each prop, so this test doesn't depend on aim or input.
        o->SendMessage("Shatter", o->GetTransform().TransformPoint({0, 0.3f, 0}));
    }
    toy.Step(2);
    EXPECT_GT(Glassware().size(), 3u);
    tb::SceneObject* room = tb::FindObject("Game_55/CutRoom");
    // Read after the breaking and before the wait, so the check below asks for exactly one new
    // laying for the three broken props.
    const int laid = room->GetComponent<GlassRoom>()->Laid();
    toy.StepSeconds(8.0f);
    EXPECT_EQ(room->GetComponent<GlassRoom>()->Laid(), laid + 1);
    EXPECT_EQ(Glassware().size(), 3u) << "a fresh set, and no piece left";
}

// The tour's block as the driver plays it: cracks on the pane, then a stroke and a tap in the room.
TEST_F(GlassTest, TheTourCracksThePaneAndBreaksTheGlassware) {
    Load();
    // The screenshot steps are taken out of the script; the rest must play through without
    // failing.
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_GE(Cracks().size(), 4u);
    // The room is hidden again at the end; what was cut stays on its table.
    tb::Transform* props = tb::FindObject("Game_55")->GetTransform().Find("CutRoom/Props");
    ASSERT_NE(props, nullptr);
    // More children than the three props laid at first, so pieces of the cut glassware are still
    // there.
    EXPECT_GT(props->ChildCount(), 3);
}

}  // namespace
}  // namespace Game_55
