/*
 * Checks that a piece dragged by the pointer lands under it on screen and keeps its distance from
 * the camera, for perspective and orthographic cameras. Load builds a camera, a piece and a UI
 * button, and the helpers look them up by name without a check, so a test has to call Load first.
 * One test starts and stops the drag with Begin and End; the other lets the component react to
 * presses itself and checks that one begun on the button is ignored.
 */
#include <gtest/gtest.h>

#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "toys/kit/FollowPointer.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    tb::Vector3 position;
    tb::Vector3 euler;
};

class FollowPointerTest : public ::testing::TestWithParam<CameraCase> {
protected:
    ToySceneHarness toy;

    // A camera away from the origin (so world z is not depth) and a piece 6 in front of it.
    void Load(bool whileHeld) {
        const CameraCase c = GetParam();
        toy.Load("follow", [c, whileHeld](tb::Scene&) {
            tb::SceneObject* camObject = tb::SceneObject::Create("Camera");
            camObject->GetTransform().SetPosition(c.position);
            camObject->GetTransform().SetEulerAngles(c.euler);
            auto* cam = camObject->AddComponent<tb::Camera>();
            cam->SetOrthographic(c.orthographic);
            cam->SetOrthographicSize(5.0f);
            tb::SceneObject* piece = tb::SceneObject::Create("Piece");
            // Forward is read after the angles are set, so the piece lies on the view axis
            // whichever way the camera points. The level camera at z -10 puts it at z -4, with a
            // depth of 6.
            piece->GetTransform().SetPosition(c.position + camObject->GetTransform().Forward() * 6.0f);
            auto* follow = piece->AddComponent<FollowPointer>();
            follow->camera = cam;
            follow->whileHeld = whileHeld;
            tb::Canvas* canvas = ToyUi::MakeCanvas("Canvas");
            ToyUi::PictureButton("Button", &canvas->GetTransform(), {0, -700}, 200, tb::Color::white(),
                                 nullptr);
        });
    }
    tb::Camera& Cam() { return *tb::FindObject("Camera")->GetComponent<tb::Camera>(); }
    tb::Transform& Piece() { return tb::FindObject("Piece")->GetTransform(); }
    tb::Vector2 ScreenOfPiece() {
        const tb::Vector3 s = Cam().WorldToScreenPoint(Piece().Position());
        return {s.x, s.y};
    }
};

TEST_P(FollowPointerTest, ThePieceStaysUnderTheFingerAtItsOwnDepth) {
    Load(false);
    const float depth = DepthOf(Cam(), Piece().Position());
    EXPECT_NEAR(depth, 6.0f, 1e-3f);
    toy.PressAt({100.0f, 200.0f});
    // With whileHeld off the test starts the drag itself, after the press, so the pointer already
    // has a position when Begin runs.
    Piece().GetComponent<FollowPointer>()->Begin();
    toy.DragTo({400.0f, 700.0f});
    EXPECT_NEAR(ScreenOfPiece().x, 400.0f, 0.05f);
    EXPECT_NEAR(ScreenOfPiece().y, 700.0f, 0.05f);
    EXPECT_NEAR(DepthOf(Cam(), Piece().Position()), depth, 1e-3f)
        << "it slides in its plane, not towards the camera";

    Piece().GetComponent<FollowPointer>()->End();
    // The pointer is still down here, so it is End, not a release, that has to stop the piece.
    toy.DragTo({50.0f, 50.0f});
    EXPECT_NEAR(ScreenOfPiece().x, 400.0f, 0.05f) << "ended: it stays";
    toy.Release();
}

TEST_P(FollowPointerTest, WhileHeldItFollowsAPressOnTheSceneButNotOneOnTheInterface) {
    Load(true);
    const tb::Vector3 start = Piece().Position();
    // The button sits 700 canvas units below the middle of a 540 × 960 screen.
    const tb::Vector2 onButton(270.0f, 480.0f - 700.0f * 0.5f);
    toy.PressAt(onButton);
    toy.DragTo({300.0f, 600.0f});
    EXPECT_EQ(Piece().Position(), start) << "a press begun over the UI is the UI's";
    // The refusal lasts for the whole press, even once the pointer has left the button; lifting it
    // lets the next press count.
    toy.Release();
    toy.PressAt({300.0f, 600.0f});
    toy.DragTo({200.0f, 300.0f});
    EXPECT_NEAR(ScreenOfPiece().x, 200.0f, 0.05f);
    toy.Release();
    // One more frame lets the component see the release before its state is read.
    toy.Step();
    EXPECT_FALSE(Piece().GetComponent<FollowPointer>()->Following());
}

// The turned cameras have a screen plane that is not aligned with world x and y, so moving the
// piece along those axes alone could pass the level cases but not these.
INSTANTIATE_TEST_SUITE_P(
    Cameras, FollowPointerTest,
    ::testing::Values(CameraCase{"Perspective", false, {1.0f, 2.0f, -10.0f}, {0, 0, 0}},
                      CameraCase{"PerspectiveTurned", false, {0.0f, 5.0f, -4.0f}, {40, 20, 0}},
                      CameraCase{"Orthographic", true, {1.0f, 2.0f, -10.0f}, {0, 0, 0}},
                      CameraCase{"OrthographicDown", true, {0.0f, 8.0f, 0.0f}, {90, 0, 0}}),
    [](const ::testing::TestParamInfo<CameraCase>& p) { return tb::test::ParamName(p.param.name); });

}  // namespace
}  // namespace toykit
