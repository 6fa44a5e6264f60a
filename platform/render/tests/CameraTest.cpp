/*
 * Checks a camera's coordinate conversions, its width-keeping mode, the choice of main camera and
 * the render callbacks, without drawing through GL. The parameterised suite puts four cameras,
 * perspective and orthographic, straight and turned, through the same ray and round-trip checks;
 * the other tests build their own scene. In both, a NullRenderFixture exists before the first
 * scene object is made, and expected positions follow from the camera's placement and view size.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/tests/RenderTestScene.h"

namespace tb {
namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

class CameraMaths : public testing::TestWithParam<CameraCase> {
protected:
    // A member, so it is constructed before SetUp creates the camera's object.
    test::NullRenderFixture f;
    Camera* cam = nullptr;
    void SetUp() override {
        SceneObject* o = SceneObject::Create("Cam");
        o->GetTransform().SetPosition(GetParam().position);
        o->GetTransform().SetEulerAngles(GetParam().euler);
        cam = o->AddComponent<Camera>();
        cam->SetOrthographic(GetParam().orthographic);
        cam->SetOrthographicSize(3);
    }
};

TEST_P(CameraMaths, RayThroughTheCentreIsTheForwardAxis) {
    const Ray r = cam->ScreenPointToRay({Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0});
    // The length of the difference bounds the error in direction and in scale at once.
    EXPECT_LT((r.direction - cam->GetTransform().Forward()).Magnitude(), 1e-4f);
    // The ray starts on the near plane, on the axis.
    const Vector3 expected =
        cam->GetTransform().Position() + cam->GetTransform().Forward() * cam->NearClipPlane();
    EXPECT_LT((r.origin - expected).Magnitude(), 1e-3f);
}

TEST_P(CameraMaths, ScreenAndWorldPointsRoundTrip) {
    // Depths from 1 to 50 and the corner (0, 0) are included, so an error that cancels out on the
    // axis still shows.
    const Vector3 screenPoints[] = {{10, 20, 5}, {400, 900, 12.5f}, {270, 480, 1}, {0, 0, 50}};
    for (const Vector3& s : screenPoints) {
        const Vector3 w = cam->ScreenToWorldPoint(s);
        const Vector3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, s.z, 1e-3f);
    }
    const Vector3 world(0.3f, -0.2f, 0.1f);
    // A point 8 units ahead in the camera's own space must report z = 8 however the camera is
    // turned: z is a distance in world units, not a 0 to 1 depth.
    const Vector3 v = cam->WorldToViewportPoint(cam->GetTransform().TransformPoint({0.3f, -0.2f, 8}));
    EXPECT_GT(v.z, 7.99f);
    // The trip in the other direction, starting from a world point.
    const Vector3 again = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world));
    EXPECT_LT((again - world).Magnitude(), 1e-3f);
}

// The lambda names each case after its name field; these names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(All, CameraMaths,
                         testing::Values(CameraCase{"Perspective", false, {0, 0, -10}, {0, 0, 0}},
                                         CameraCase{"PerspectiveTurned", false, {3, 4, -2}, {30, -60, 10}},
                                         CameraCase{"Orthographic", true, {0, 0, -10}, {0, 0, 0}},
                                         CameraCase{"OrthographicTurned", true, {1, 2, 3}, {90, 0, 0}}),
                         [](const testing::TestParamInfo<CameraCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(Camera, OrthographicScreenPointsMapToTheViewBox) {
    test::NullRenderFixture f;
    SceneObject* o = SceneObject::Create("Cam");
    o->GetTransform().SetPosition({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    // The top edge of the screen is orthographicSize above the axis; +X is to the right.
    const Vector3 top =
        cam->ScreenToWorldPoint({Screen::Width() * 0.5f, static_cast<float>(Screen::Height()), 10});
    // Depth 10 from a camera at z = -10 lands on z = 0, and a size of 5 puts the top edge at y =
    // 5.
    EXPECT_NEAR(top.y, 5.0f, 1e-4f);
    EXPECT_NEAR(top.z, 0.0f, 1e-4f);
    const Vector3 right = cam->WorldToScreenPoint({1, 0, 0});
    EXPECT_GT(right.x, Screen::Width() * 0.5f);
}

// A portrait toy composed at 9:16 keeps its sides on a 20:9 phone and on the design shape alike,
// for both projections; a wider screen keeps the set height.
TEST(Camera, KeepWidthBelowAspectHoldsTheSidesOnNarrowerScreens) {
    test::NullRenderFixture f;
    // The screen size is shared state, so it is saved here and put back at the end.
    const int width = Screen::Width(), height = Screen::Height();
    SceneObject* o = SceneObject::Create("Cam");
    o->GetTransform().SetPosition({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->SetFieldOfView(40.0f);
    cam->SetOrthographicSize(4.0f);
    cam->SetKeepWidthBelowAspect(9.0f / 16.0f);
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        Screen::SetSize(540, 960);
        // Midway up the right edge, 10 units ahead, on the 9:16 shape where the set height and the
        // kept width agree.
        const Vector3 edge = cam->ScreenToWorldPoint({540, 480, 10});
        const Vector3 top = cam->ScreenToWorldPoint({270, 960, 10});
        // Both shapes are narrower than 9:16 (0.45 and about 0.43 against 0.5625). At 0.45 the
        // view grows 0.5625 / 0.45 = 1.25 times taller, so the old top edge sits at 0.5 + 0.5 /
        // 1.25 = 0.9 of the height.
        for (auto [w, h] : {std::pair{540, 1200}, std::pair{1080, 2520}}) {
            Screen::SetSize(w, h);
            const Vector3 sameEdge = cam->WorldToScreenPoint(edge);
            EXPECT_NEAR(sameEdge.x, static_cast<float>(w), 0.05f) << ortho << " " << w << "x" << h;
            EXPECT_NEAR(sameEdge.y, 0.5f * h, 0.05f);
            // The view grew upwards: the old top edge now lies inside the screen.
            EXPECT_LT(cam->WorldToScreenPoint(top).y, 0.95f * h);
        }
        Screen::SetSize(900, 700);
        EXPECT_NEAR(cam->WorldToScreenPoint(top).y, 700.0f, 0.05f) << "a wide screen keeps the set height";
    }
    // The screen is still 900x700, wider than 9:16, so the drawn values equal the set ones.
    EXPECT_FLOAT_EQ(cam->DrawnOrthographicSize(), 4.0f);
    EXPECT_FLOAT_EQ(cam->DrawnFieldOfView(), 40.0f);
    Screen::SetSize(width, height);
}

TEST(Camera, MainPrefersTheTaggedCameraAndForgetsDestroyedOnes) {
    test::NullRenderFixture f;
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* first = SceneObject::Create("A")->AddComponent<Camera>();
    SceneObject* tagged = SceneObject::Create("B");
    tagged->SetTag("MainCamera");
    auto* main = tagged->AddComponent<Camera>();
    // The tag wins although the untagged camera was made first.
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    Destroy(&first->Owner());
    // Destruction is complete after a frame. The tagged camera is still disabled, so no candidate
    // is left.
    f.engine.Frame();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, CallbacksRunAroundEachRenderAndTokensRemoveThem) {
    test::NullRenderFixture f;
    auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
    std::vector<std::string> calls;
    // Declared ahead of the lambda, which captures it by reference and reads the token assigned
    // once AddPreRender has returned.
    int selfRemoving = 0;
    const int pre = cam->AddPreRender([&](Camera&) { calls.push_back("pre"); });
    cam->AddPostRender([&](Camera&) { calls.push_back("post"); });
    selfRemoving = cam->AddPreRender([&](Camera& c) {
        calls.push_back("once");
        // Removing a callback while the list is being run must not disturb the callbacks still to
        // come.
        c.RemovePreRender(selfRemoving);
    });
    f.engine.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"pre", "once", "post"}));
    cam->RemovePreRender(pre);
    calls.clear();
    cam->Render();
    // Neither "pre" nor "once" returns, so both kinds of removal lasted. Calling Render directly
    // runs the callbacks too.
    EXPECT_EQ(calls, (std::vector<std::string>{"post"}));
}

}  // namespace
}  // namespace tb
