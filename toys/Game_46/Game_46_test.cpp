/*
 * Checks the toy on two levels. Game46Rules feeds plain numbers to the static functions of the
 * dial and the lever, with no scene. CubeTest loads the whole scene through the harness and plays
 * it by screen points, then reads the components, the cube's rotation and the harness's counts of
 * sounds, haptic taps and analytics events. Screen points depend on how the cube lies, so a test
 * shows the face it wants before it asks for a point there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/settings/GameSettingMgr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "toys/Game_46/ButtonClick.h"
#include "toys/Game_46/ButtonClickVector.h"
#include "toys/Game_46/ButtonJoystick.h"
#include "toys/Game_46/ButtonPingPong.h"
#include "toys/Game_46/ButtonRotate.h"
#include "toys/Game_46/ButtonVibration.h"
#include "toys/Game_46/Button_2.h"
#include "toys/Game_46/DialStep.h"
#include "toys/Game_46/FixgetCubeController.h"
#include "toys/Game_46/Scene.h"
#include "toys/Game_46/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_46 {
namespace {

using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;

TEST(Game46Rules, TheDialTakesItsSignFromTheSideOfTheFingerAndIgnoresTheMiddle) {
    const Vector2 c(200, 300);
    struct Case {
        Vector2 from, to;
        float change;
    };
    // The two cases at the bottom stop 0.0001 to either side of x = 200 because the sign depends
    // on the side: a finger exactly on the centre line counts as left, and 135 to 180 would come
    // out as -45. The last three cases fix the edge of the dead zone: 19.9 pixels out gives
    // nothing, exactly 20 gives the full 90.
    const Case cases[] = {
        // Clockwise over the top, right half: the angle from up grows, the wheel goes on.
        {{200, 400}, {270.7107f, 370.7107f}, 45.0f},
        // Clockwise over the top, left half: the angle from up shrinks, and the side flips it.
        {{129.2893f, 370.7107f}, {150, 386.6025f}, 15.0f},
        // Clockwise round the bottom, right to left: the angle passes 180 and comes back.
        {{270.7107f, 229.2893f}, {200.0001f, 200}, 45.0f},
        {{199.9999f, 200}, {129.2893f, 229.2893f}, 45.0f},
        // Anticlockwise over the top, right half.
        {{270.7107f, 370.7107f}, {250, 386.6025f}, -15.0f},
        // Inside 20 pixels of the centre nothing turns.
        {{200, 400}, {210, 310}, 0.0f},
        {{200, 400}, {219.9f, 300}, 0.0f},
        {{200, 400}, {220, 300}, 90.0f},
    };
    for (const Case& k : cases) {
        // The previous angle comes from the same function the dial uses, so each case gives only
        // two finger positions.
        const float previous = DialStep::AngleAt(c, k.from);
        EXPECT_NEAR(DialStep::WheelChange(c, k.to, previous), k.change, 0.01f)
            << k.from.x << "," << k.from.y << " -> " << k.to.x << "," << k.to.y;
    }
    // A press right on the centre has no direction, and must still give a usable number for the
    // next step to measure from.
    EXPECT_EQ(DialStep::AngleAt(c, c), 0.0f);
}

TEST(Game46Rules, TheLeverKeepsItsLastAimForARayAlongOrAwayFromItsPlane) {
    // The last aim has x = 0.3, which none of the crossings below share, so getting it back can
    // only mean the fallback was taken.
    const Vector3 p0(0, 2, 0), up(0, 1, 0), last(0.3f, 2, 0);
    // Straight down onto the plane: the crossing, clamped to the reach.
    EXPECT_EQ(ButtonPingPong::Aim(p0, up, tb::Ray({0.5f, 5, 0}, {0, -1, 0}), 1.0f, last),
              Vector3(0.5f, 2, 0));
    // This ray meets the plane at x = 3, three times the reach, so the aim is pulled in to a
    // distance of 1.
    const Vector3 far = ButtonPingPong::Aim(p0, up, tb::Ray({3, 5, 0}, {0, -1, 0}), 1.0f, last);
    EXPECT_NEAR((far - p0).Magnitude(), 1.0f, 1e-5f);
    // Along the plane, and pointing away from it.
    EXPECT_EQ(ButtonPingPong::Aim(p0, up, tb::Ray({0, 5, 0}, {1, 0, 0}), 1.0f, last), last);
    EXPECT_EQ(ButtonPingPong::Aim(p0, up, tb::Ray({0, 5, 0}, {0, 1, 0}), 1.0f, last), last);
    // Nearly parallel: rising by 1e-6 per unit, the ray's line would meet the plane some three
    // million units behind its start.
    EXPECT_EQ(ButtonPingPong::Aim(p0, up, tb::Ray({0, 5, 0}, {1, 1e-6f, 0}), 1.0f, last), last);
}

class CubeTest : public ::testing::Test {
protected:
    // Each test gets a fixture, and so a harness and a scene, of its own; skins, latched buttons
    // and counts do not carry over.
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_46", BuildScene); }
    FixgetCubeController& Controller() { return *FixgetCubeController::Instance(); }
    tb::Transform& Cube() { return *Controller().fixgetTrans.Get(); }
    template <class T>
    T& Part(const std::string& path) {
        // The path must name an object that has the component, as the result is dereferenced at
        // once.
        return *tb::FindObject("Cube/" + path)->GetComponent<T>();
    }
    // Worked out anew at each call, since a point taken before the cube turned no longer lies on
    // the control.
    Vector2 At(const std::string& path) { return toy.ScreenPointOf("Cube/" + path); }
    // Turns the cube so that `face` looks at the camera.
    void Show(Vector3 euler) {
        // Sets the whole rotation and does not add to it, so a test can show faces in any order.
        Cube().SetEulerAngles(euler);
        toy.Step();
    }
};

TEST_F(CubeTest, AControlGetsActionThenDeActionAndNeverTurnsTheCubeWhileABodyDragDoes) {
    const Quaternion rest = Cube().Rotation();
    ButtonRotate& dial = Part<ButtonRotate>("Front/DialKnob/Dial");
    toy.PressAt(At("Front/DialKnob/Dial"));
    EXPECT_TRUE(dial.Held());
    EXPECT_TRUE(Controller().isCheck);
    toy.DragTo(At("Front/DialKnob/Dial") + Vector2(40, 0));
    toy.DragTo(At("Front/DialKnob/Dial") + Vector2(40, -40));
    // Both drags went to the dial: isCheck keeps Update out of TurningStep until the release.
    EXPECT_LT(Quaternion::Angle(Cube().Rotation(), rest), 1e-3f);
    toy.Release();
    toy.Step();
    EXPECT_FALSE(dial.Held());
    EXPECT_FALSE(Controller().isCheck);

    // The body, between the controls, and beside the cube: both turn it, 2 degrees a pixel,
    // about world y for a sideways drag.
    const Vector2 body = At("Front");  // the middle of the front face, clear of its controls
    toy.PressAt(body);
    EXPECT_TRUE(Controller().isRotate);
    EXPECT_FALSE(Controller().isCheck)
        << (Controller().nowAction ? Controller().nowAction->Owner().Path() : "");
    toy.DragTo(body + Vector2(10, 0));
    // Ten pixels at 2 degrees each, negated, give -20. The turn stands to the left of `rest`
    // because it is made about the world's axis, not the cube's.
    const Quaternion expected = Quaternion::AngleAxis(-20.0f, Vector3::up()) * rest;
    EXPECT_LT(Quaternion::Angle(Cube().Rotation(), expected), 0.01f);
    toy.Release();
    // Back to no rotation, so the next expected value needs no starting pose: 3 pixels up are 6
    // degrees about x.
    Show({0, 0, 0});
    toy.PressAt({30, 700});
    toy.DragTo({30, 703});
    EXPECT_LT(Quaternion::Angle(Cube().Rotation(), Quaternion::AngleAxis(6.0f, Vector3::right())), 0.01f);
    toy.Release();
}

TEST_F(CubeTest, APushButtonRefusesPressesWhileItMovesAndASlideRetargets) {
    Show({0, -90, 0});  // the left face to the camera
    ButtonClick& push = Part<ButtonClick>("Push_0");
    EXPECT_FLOAT_EQ(push.GetTransform().LocalPosition().x, push._destination) << "an open button starts out";
    toy.Tap(At("Push_0"));
    EXPECT_TRUE(push.Moving());
    EXPECT_FALSE(push.isOpen);
    // Called directly, as a second press would be, while the button is still travelling. isOpen
    // must stay false, or the button would end on the wrong side.
    push.Action();  // refused
    EXPECT_FALSE(push.isOpen);
    toy.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(push.GetTransform().LocalPosition().x, push._default);
    // One sound for two presses: the refused one is silent.
    EXPECT_EQ(toy.OneShotCount(), 1u);
    toy.Tap(At("Push_0"));
    toy.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(push.GetTransform().LocalPosition().x, push._destination);

    ButtonClickVector& slide = Part<ButtonClickVector>("Front/Slide_0");
    // The front face is turned away from the camera here, so the slide is worked by calling Action
    // and not by a tap.
    slide.Action();
    toy.Step(2);
    // Two steps are fewer than the move needs. Unlike the push button, the slide takes the second
    // press and ends exactly where it began.
    slide.Action();  // back again from part-way
    EXPECT_TRUE(slide.isOpen);
    toy.StepSeconds(0.2f);
    EXPECT_EQ(slide.GetTransform().LocalPosition(), slide._default);
}

TEST_F(CubeTest, TheJoystickSpringsBackOncePerLetGoAndTheLeverStaysFiniteUnderAStillFinger) {
    Show({0, 90, 0});  // the right face to the camera
    ButtonJoystick& stick = Part<ButtonJoystick>("Right/Joystick");
    // Local rotation, so the pose compared is the stick's own and the cube's turn does not enter
    // into it.
    const Quaternion rest = stick.GetTransform().LocalRotation();
    toy.PressAt(At("Right/Joystick"));
    toy.DragTo(At("Right/Joystick") + Vector2(60, 30));
    EXPECT_TRUE(stick.Following());
    EXPECT_GT(Quaternion::Angle(stick.GetTransform().LocalRotation(), rest), 5.0f);
    toy.Release();
    toy.StepSeconds(0.3f);
    EXPECT_LT(Quaternion::Angle(stick.GetTransform().LocalRotation(), rest), 0.01f);
    // The spring back swings over and back in three strokes, yet one release may give only one tap
    // and one sound.
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    EXPECT_EQ(toy.OneShotCount(), 1u);

    Show({-90, 0, 0});  // the top to the camera
    ButtonPingPong& lever = Part<ButtonPingPong>("Top/Lever");
    // The lever object carries the collider and the tag; the part that leans is its first child.
    tb::Transform& arm = *lever.GetTransform().GetChild(0);
    toy.PressAt(At("Top/Lever"));
    // A few steps for the arm to reach the finger before its pose is taken as the reference.
    toy.Step(3);
    const Quaternion held = arm.Rotation();
    // The finger does not move during these ten steps, so any change in the arm would come from
    // the lever's own sums.
    for (int k = 0; k < 10; ++k) {
        toy.Step();
        const Quaternion q = arm.Rotation();
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        EXPECT_LT(Quaternion::Angle(q, held), 0.01f) << "no jitter";
    }
    toy.DragTo(At("Top/Lever") + Vector2(80, 0));
    EXPECT_GT(Quaternion::Angle(arm.Rotation(), held), 5.0f);
    // Measured in the lever's frame, where upright is the identity, so this is the lean itself.
    EXPECT_LE(Quaternion::Angle(arm.LocalRotation(), Quaternion::identity()), 27.0f) << "within its reach";
    toy.Release();
    toy.StepSeconds(0.3f);
    EXPECT_LT(Quaternion::Angle(arm.LocalRotation(), Quaternion::identity()), 0.01f);
}

TEST_F(CubeTest, ASkinIsReportedOnlyWhenItChangesAndThePadBuzzesAsTheSwitchAllows) {
    // The scene starts with the first skin, Peach, so this click asks for what is already on the
    // cube.
    ASSERT_TRUE(toy.Click("ToyCanvas/Skins/Skin_Peach"));
    EXPECT_TRUE(toy.AnalyticsEvents().empty()) << "already shown";
    ASSERT_TRUE(toy.Click("ToyCanvas/Skins/Skin_Mint"));
    EXPECT_EQ(toy.LastAnalyticsEvent("engine"), R"(engine Type_Play {"LevelName":"Game_46","Type":"Mint"})");
    EXPECT_EQ(Controller()._mainMaterials->MainTexture()->Name(), "Mint");

    const Quaternion rest = Cube().Rotation();
    const Vector2 pad = toy.ScreenPointOf("ToyCanvas/Skins/BuzzPad");
    toy.PressAt(pad);
    toy.DragTo(pad + Vector2(8, 0));
    toy.DragTo(pad + Vector2(16, 0));
    toy.Release();
    EXPECT_GE(toy.HapticTapCount(), 2u);
    // PressTest ignores a press over the UI, so isRotate is not set.
    EXPECT_LT(Quaternion::Angle(Cube().Rotation(), rest), 1e-3f) << "a press on the pad is no turn";

    toy.Settings()->SetIsVibration(false);
    // The counts are cleared after the first drag, so the zero below speaks for the second drag
    // alone.
    toy.ClearRecords();
    toy.PressAt(pad);
    toy.DragTo(pad + Vector2(8, 0));
    toy.Release();
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

// The tour's block as the driver plays it: the dial turned, a button, a skin, a turn.
TEST_F(CubeTest, TheTourTurnsTheDialPutsOnMintAndTurnsTheCube) {
    const Quaternion rest = Cube().Rotation();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // The dial starts at 0, so any other angle shows that the tour's press reached it.
    EXPECT_NE(Part<ButtonRotate>("Front/DialKnob/Dial").wheelAngle, 0.0f);
    EXPECT_EQ(Controller()._mainMaterials->MainTexture()->Name(), "Mint");
    EXPECT_GT(Quaternion::Angle(Cube().Rotation(), rest), 5.0f);
}

}  // namespace
}  // namespace Game_46
