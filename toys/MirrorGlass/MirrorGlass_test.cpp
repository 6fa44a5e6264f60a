#include "toys/MirrorGlass/MirrorGlass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "toys/MirrorGlass/MirrorCameraHorizontalSinEffect.h"
#include "toys/MirrorGlass/MirrorCameraVerticalSinEffect.h"
#include "toys/MirrorGlass/MirrorMath.h"
#include "toys/MirrorGlass/MirrorRoom.h"
#include "toys/MirrorGlass/Scene.h"
#include "toys/MirrorGlass/Tour.h"
#include "toys/kit/PressTween.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace MirrorGlass {
namespace {

using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace M = MirrorMath;

bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
    return Vector3::Distance(a, b) < eps;
}

// --- The maths, in the engine's convention (views look down +Z, clip w = +z) ---

TEST(MirrorMath, TheEyeIsReflectedInTheGlassPlane) {
    EXPECT_TRUE(Near(M::Reflect({1, 2, -3}, {0, 0, 1}, {0, 0, -1}), {1, 2, 5}));
    EXPECT_TRUE(Near(M::Reflect({4, 1, 0}, {2, 0, 0}, {1, 0, 0}), {0, 1, 0}));
    // A glass turned 45°: the reflection lies across it at the same distance.
    const Vector3 f = Vector3(1, 0, 1).Normalized();
    const Vector3 m = M::Reflect({3, 0, 0}, {0, 0, 0}, f);
    EXPECT_NEAR(Vector3::Dot(m, f), -Vector3::Dot(Vector3(3, 0, 0), f), 1e-4f);
}

TEST(MirrorMath, NearFarAndSidesComeFromTheEnginesProjections) {
    struct Case {
        Matrix4x4 projection;
        float nearDistance, farDistance;
        // The near window: left, right, bottom, top.
        float l, r, b, t;
    };
    const float tanHalf = std::tan(30.0f * tb::Mathf::Deg2Rad);
    const Case cases[] = {
        {Matrix4x4::Perspective(60, 0.5f, 0.3f, 100), 0.3f, 100, -0.15f * tanHalf, 0.15f * tanHalf,
         -0.3f * tanHalf, 0.3f * tanHalf},
        {Matrix4x4::Frustum(-0.2f, 0.6f, 0.1f, 0.5f, 0.5f, 40), 0.5f, 40, -0.2f, 0.6f, 0.1f, 0.5f},
    };
    const Quaternion turn = Quaternion::Euler(10, 35, 0);
    for (const Case& c : cases) {
        const auto f = M::ViewerFrustum(c.projection, turn);
        ASSERT_TRUE(f.has_value());
        EXPECT_NEAR(f->nearDistance, c.nearDistance, 1e-3f * c.nearDistance);
        EXPECT_NEAR(f->farDistance, c.farDistance, 1e-3f * c.farDistance);
        // Each side plane holds its edge of the near window and has the window's middle inside.
        const float n = c.nearDistance;
        const Vector3 edges[4] = {{0.5f * (c.l + c.r), c.t, n},
                                  {c.r, 0.5f * (c.b + c.t), n},
                                  {0.5f * (c.l + c.r), c.b, n},
                                  {c.l, 0.5f * (c.b + c.t), n}};
        const Vector3 middle = turn * Vector3(0.5f * (c.l + c.r), 0.5f * (c.b + c.t), n);
        for (int side = 0; side < 4; ++side) {
            EXPECT_NEAR(Vector3::Dot(f->normals[static_cast<size_t>(side)], turn * edges[side]), 0.0f, 1e-4f)
                << side;
            EXPECT_LT(Vector3::Dot(f->normals[static_cast<size_t>(side)], middle), 0.0f) << side;
        }
    }
    // Orthographic viewers have no eye: the mirror skips them.
    EXPECT_FALSE(M::ViewerFrustum(Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10), turn).has_value());
}

TEST(MirrorMath, TheGlassCornersMapToTheNdcCornersOnTheNearPlane) {
    // A glass 1.3 × 2.1 facing -Z, a viewer off to one side and above.
    const Quaternion rotation = Quaternion::Euler(0, 180, 0);
    const Vector3 p(0.4f, 1.35f, 3.44f), r = rotation * Vector3::right(), u = rotation * Vector3::up(),
                                         f = rotation * Vector3::forward();
    const float w = 1.3f, h = 2.1f;
    const Vector3 eye(1.1f, 1.7f, 0.9f);
    const Vector3 m = M::Reflect(eye, p, f);
    const auto o = M::MirrorFrustum(m, p, r, u, f, w, h, 60);
    ASSERT_TRUE(o.has_value());
    const Matrix4x4 view = Matrix4x4::TRS(m, rotation, Vector3::one()).Inverse();
    const Matrix4x4 clip =
        Matrix4x4::Frustum(o->left, o->right, o->bottom, o->top, o->nearDistance, o->farDistance) * view;
    const M::Corners corners = M::GlassCorners(p, r, u, w / 2, h / 2);
    const Vector3 expected[4] = {{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(clip.MultiplyPoint(corners[static_cast<size_t>(i)]), expected[i], 1e-3f)) << i;
}

TEST(MirrorMath, DegenerateFrustumsAreRefused) {
    const Vector3 p(0, 0, 0), r(1, 0, 0), u(0, 1, 0), f(0, 0, 1);
    struct Case {
        Vector3 eye;
        float w, h, far;
        bool ok;
    };
    const Case cases[] = {
        {{0, 0, 1}, 1, 1, 50, true},         {{0, 0, 0}, 1, 1, 50, false},  // in the glass's plane
        {{0, 0, -0.05f}, 1, 1, 50, false},                                  // just behind it
        {{0, 0, 0.0005f}, 1, 1, 50, false},                                 // closer than the near limit
        {{0, 0, 1}, 0.00005f, 1, 50, false}, {{0, 0, 1}, 1, 0, 50, false},
        {{0, 0, 1}, 1, 1, 0.5f, false},  // far before near
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::MirrorFrustum(M::Reflect(c.eye, p, f), p, r, u, f, c.w, c.h, c.far).has_value(), c.ok)
            << c.eye.z << " " << c.w << " " << c.h;
    }
}

TEST(MirrorMath, SkipRulesForViewersBehindOrBesideTheGlass) {
    struct Case {
        Vector3 offset;  // forward, right, up from the glass's centre
        bool outOfView;
        M::Decision expected;
    };
    const Case cases[] = {
        {{2, 0, 0}, false, M::Decision::Render},
        {{-0.05f, 0, 0}, false, M::Decision::Render},  // just behind still reflects
        {{-0.1f, 0, 0}, false, M::Decision::Behind},
        {{-3, 0, 0}, false, M::Decision::Behind},
        {{2, 0, 0}, true, M::Decision::NotViewed},
        {{0.3f, 0.5f, -0.8f}, true, M::Decision::Render},  // right at the glass, inside its outline
        {{0.3f, 0.7f, 0}, true, M::Decision::NotViewed},   // close, but beside it
        {{0.6f, 0, 0}, true, M::Decision::NotViewed},      // inside, but not that close
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::Decide(c.offset, 0.65f, 1.05f, c.outOfView, true, true), c.expected)
            << c.offset.x << "," << c.offset.y << "," << c.offset.z << (c.outOfView ? " out" : " in");
    }
    // The switches off: nothing is skipped.
    EXPECT_EQ(M::Decide({-3, 0, 0}, 0.65f, 1.05f, true, false, false), M::Decision::Render);
}

TEST(MirrorMath, CornersBehindTheNearPlaneOrOutsideOneSideAreOutOfView) {
    const auto frustum =
        M::ViewerFrustum(Matrix4x4::Perspective(60, 0.5625f, 0.3f, 100), Quaternion::identity());
    ASSERT_TRUE(frustum.has_value());
    auto corners = [](Vector3 centre, float half) {
        return M::GlassCorners(centre, Vector3::right(), Vector3::up(), half, half);
    };
    EXPECT_FALSE(M::OutOfView(corners({0, 0, 3}, 0.5f), *frustum));
    EXPECT_TRUE(M::OutOfView(corners({0, 0, 0.1f}, 0.05f), *frustum));  // before the near plane
    EXPECT_TRUE(M::OutOfView(corners({0, 0, -3}, 0.5f), *frustum));     // behind
    EXPECT_TRUE(M::OutOfView(corners({6, 0, 3}, 0.5f), *frustum));      // off to the right
    EXPECT_FALSE(M::OutOfView(corners({0, 0, 1}, 4.0f), *frustum));     // bigger than the view
}

TEST(MirrorMath, ShrinkingKeepsThePartOfTheGlassInsideTheViewAndSkipsParallelEdges) {
    // A viewer close to a wide glass, looking straight at it: the sides plane cut it.
    const auto frustum =
        M::ViewerFrustum(Matrix4x4::Perspective(60, 0.5625f, 0.1f, 100), Quaternion::identity());
    ASSERT_TRUE(frustum.has_value());
    // The glass faces the viewer (its forward is -Z), so its right runs along -X.
    const Vector3 r(-1, 0, 0), u(0, 1, 0), centre(0.2f, 0.1f, 1.0f);
    const float hx = 2.0f, hy = 0.2f;
    const M::Corners corners = M::GlassCorners(centre, r, u, hx, hy);
    const M::Span width = M::ShrinkSpan(corners, centre, M::WidthPass(r, hx, *frustum));
    EXPECT_GT(width.lo, -hx);
    EXPECT_LT(width.hi, hx);
    // Each end is where the glass's edge meets the side plane that cut it.
    EXPECT_NEAR(Vector3::Dot(frustum->normals[M::Right], centre + r * width.lo + u * hy), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(frustum->normals[M::Left], centre + r * width.hi + u * hy), 0.0f, 1e-4f);
    // The height fits inside: it stays whole.
    const M::Span height = M::ShrinkSpan(corners, centre, M::HeightPass(u, hy, *frustum));
    EXPECT_FLOAT_EQ(height.lo, -hy);
    EXPECT_FLOAT_EQ(height.hi, hy);

    // A side plane parallel to the glass's edges cuts nothing and divides by nothing.
    EXPECT_FALSE(M::LineMeetsPlane({0, 1, 1}, {1, 1, 1}, {0, 1, 0}).has_value());
    M::ShrinkAxis parallel{r,
                           hx,
                           Vector3(0, 1, 0),
                           {M::LT, M::LB},
                           Vector3(0, 1, 0),
                           {M::RT, M::RB},
                           {{{M::LT, M::RT}, {M::LB, M::RB}}}};
    const M::Span kept = M::ShrinkSpan(corners, centre, parallel);
    EXPECT_FLOAT_EQ(kept.lo, -hx);
    EXPECT_FLOAT_EQ(kept.hi, hx);
}

TEST(MirrorRipple, TheWaveStaysPutOnTheGlassWhileTheRegionShrinks) {
    // The wave a render of a region draws, in the rest glass's coordinate X (0..1 across it).
    auto waveAt = [](const MirrorCameraSinEffect& e, Vector2 s, Vector2 q, float restX, float& out) {
        MirrorCameraSinEffect::Wave w;
        if (!e.WaveFor(s, q, w)) return false;
        // The region's texture coordinate at that point of the glass.
        const float u = (restX - (q.x + 0.5f - 0.5f * s.x)) / s.x;
        // In rest-glass units of height: the texture's v is the region's height.
        out = w.amplitude * s.y * std::sin(2.0f * 3.14159265f * w.frequency * (u - w.phase));
        return true;
    };
    tb::Engine engine;
    tb::SceneObject* o = tb::SceneObject::Create("Effect");
    auto* e = o->AddComponent<MirrorCameraHorizontalSinEffect>();
    e->_amplitude = 0.4f;
    e->_frequency = 6.0f;
    e->_phase = 0.13f;
    struct Case {
        Vector2 s, q;
    };
    const Case cases[] = {
        {{0.5f, 1.0f}, {0.2f, 0.0f}}, {{0.3f, 0.6f}, {-0.3f, 0.1f}}, {{0.8f, 0.9f}, {0.05f, -0.02f}}};
    for (const Case& c : cases) {
        for (float restX : {0.3f, 0.45f, 0.5f, 0.62f}) {
            // Only points inside the region.
            if (std::fabs(restX - (0.5f + c.q.x)) > 0.5f * c.s.x) continue;
            float whole = 0, part = 0;
            ASSERT_TRUE(waveAt(*e, {1, 1}, {0, 0}, restX, whole));
            ASSERT_TRUE(waveAt(*e, c.s, c.q, restX, part));
            EXPECT_NEAR(part, whole, 1e-4f) << "at " << restX << " s " << c.s.x << "," << c.s.y;
        }
    }
    MirrorCameraSinEffect::Wave w;
    EXPECT_FALSE(e->WaveFor({0, 1}, {0, 0}, w));
    EXPECT_FALSE(e->WaveFor({1, 0}, {0, 0}, w));
}

TEST(UsageAndTime, ItExpiresInRealTimeEvenWithTheGamePaused) {
    toykit::ToySceneHarness toy;
    toy.Load("empty", [](tb::Scene&) {});
    tb::Time::SetTimeScale(0.0f);
    UsageAndTime pooled(10.0f);
    pooled.Use();
    pooled.UnUse();
    EXPECT_FALSE(pooled);
    toy.Step(300);  // game time stands still; real time goes on
    EXPECT_FALSE(pooled.CheckIfTimesUp());
    EXPECT_NEAR(pooled.TimeRemaining(), 5.0f, 0.1f);
    for (int i = 0; i < 330; ++i) toy.Step();
    EXPECT_TRUE(pooled.CheckIfTimesUp());
    tb::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(UsageAndTime().CheckIfTimesUp());
}

// --- The room on the null device ---

class MirrorRoomTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(RoomOptions options = {}) {
        toy.Load("MirrorGlass", [options](tb::Scene&) { BuildRoom(options); });
    }
    MirrorGlass& Facing() { return *tb::FindObject("MirrorFacing/Glass")->GetComponent<MirrorGlass>(); }
    MirrorGlass& Behind() { return *tb::FindObject("MirrorBehind/Glass")->GetComponent<MirrorGlass>(); }
    MirrorRoom& Room() { return *tb::FindObject("MirrorRoom")->GetComponent<MirrorRoom>(); }
    tb::Camera& Viewer() { return *tb::Camera::Main(); }
    const tb::RenderStats& Stats() { return tb::RenderSystem::Current()->Stats(); }
    // The main camera's own draws in the last frame: from the end of its culling (every nested
    // render done) to its post-render.
    int MainDraws() {
        int before = 0, own = 0;
        tb::Camera& main = Viewer();
        const int pre = main.AddPreRender([&](tb::Camera&) { before = Stats().drawCalls; });
        const int post = main.AddPostRender([&](tb::Camera&) { own = Stats().drawCalls - before; });
        toy.Step();
        main.RemovePreRender(pre);
        main.RemovePostRender(post);
        return own;
    }
};

TEST_F(MirrorRoomTest, FacingMirrorsNestEightRendersAndShowTheNoReflectionFillAtTheNinth) {
    Load();
    const int facing = Facing().Renders(), behind = Behind().Renders();
    const int fills = Facing().NoReflectionFills() + Behind().NoReflectionFills();
    toy.Step();
    // The viewer sees the facing glass; its reflection the glass behind, and so on, alternately.
    EXPECT_EQ(Facing().Renders() - facing, 4);
    EXPECT_EQ(Behind().Renders() - behind, 4);
    EXPECT_EQ(Facing().NoReflectionFills() + Behind().NoReflectionFills() - fills, 1);
    EXPECT_EQ(Stats().camerasRendered, 9);
    EXPECT_EQ(MirrorGlass::_timeRecursed, 0);
    // Nothing is left recorded or in use once the frame is drawn.
    EXPECT_TRUE(MirrorGlass::_mirrorGlassRenderInfosPerCamera().empty());
    for (const auto& t : Facing()._renderTexturesBeingUsed) EXPECT_FALSE(*t.usage);
    for (const auto& c : Facing()._mirrorCameras) EXPECT_FALSE(*c.usage);
    // Four levels of the facing mirror: its own camera and three copies, each carrying the ripples.
    EXPECT_EQ(Facing()._mirrorCameras.size(), 4u);
    for (const auto& c : Facing()._mirrorCameras) {
        EXPECT_EQ(c.camera->Owner().GetComponents<MirrorCameraHorizontalSinEffect>().size(), 1u);
        EXPECT_FALSE(c.camera->Enabled());
    }

    // The renders nested inside the viewer's culling leave its own draws as they would be alone.
    const int withReflections = MainDraws();
    MirrorGlass::MaximumRecursions = -1;
    const int alone = MainDraws();
    MirrorGlass::MaximumRecursions = 7;
    EXPECT_GT(withReflections, 4);
    EXPECT_EQ(withReflections, alone);
}

TEST_F(MirrorRoomTest, TheDepthIsZeroAfterEveryFrameWhateverStoppedTheMirrors) {
    Load();
    struct Case {
        float z, yaw;
        const char* what;
    };
    // The facing glass is at z 3.44 looking down -Z.
    const Case cases[] = {
        {1.0f, 0.0f, "looking at it"},
        {3.49f, 180.0f, "0.05 behind it"},
        {3.6f, 180.0f, "0.16 behind it"},
        {1.0f, 120.0f, "looking away"},
    };
    Viewer().SetNearClipPlane(0.01f);
    for (const Case& c : cases) {
        Viewer().GetTransform().SetPositionAndRotation({0.0f, 1.4f, c.z}, Quaternion::Euler(0, c.yaw, 0));
        toy.Step(3);
        EXPECT_EQ(MirrorGlass::_timeRecursed, 0) << c.what;
        EXPECT_TRUE(MirrorGlass::_mirrorGlassRenderInfosPerCamera().empty()) << c.what;
    }
}

TEST_F(MirrorRoomTest, AViewerJustBehindTheGlassGetsTheFillAndOneFurtherBackNothing) {
    Load({.secondMirror = false});
    Viewer().SetNearClipPlane(0.01f);
    struct Case {
        float behind;
        int fills, renders;
    };
    // 0.1 and more behind get nothing (a hair over it, as the float sum lands either side).
    const Case cases[] = {{0.05f, 1, 0}, {0.1001f, 0, 0}, {0.3f, 0, 0}};
    for (const Case& c : cases) {
        // Behind the facing glass, looking back into the room through it.
        Viewer().GetTransform().SetPositionAndRotation({0.0f, 1.4f, 3.44f + c.behind},
                                                       Quaternion::Euler(0, 180, 0));
        const int fills = Facing().NoReflectionFills(), renders = Facing().Renders();
        toy.Step();
        EXPECT_EQ(Facing().NoReflectionFills() - fills, c.fills) << c.behind;
        EXPECT_EQ(Facing().Renders() - renders, c.renders) << c.behind;
    }
}

TEST_F(MirrorRoomTest, PooledCamerasAndTexturesGoTenRealSecondsAfterTheirLastUse) {
    Load();
    toy.Step();
    ASSERT_EQ(Facing()._mirrorCameras.size(), 4u);
    const size_t textures = Facing()._renderTexturesBeingUsed.size();
    ASSERT_GT(textures, 4u);
    // The viewer turns away from both mirrors, and the game is paused: only real time runs.
    Viewer().GetTransform().SetPositionAndRotation({0.0f, 1.4f, 0.0f}, Quaternion::Euler(0, 90, 0));
    tb::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 9 * 60; ++i) toy.Step();
    EXPECT_EQ(Facing()._mirrorCameras.size(), 4u);
    for (int i = 0; i < 90; ++i) toy.Step();
    tb::Time::SetTimeScale(1.0f);
    // Only the scene's own camera and texture stay.
    EXPECT_EQ(Facing()._mirrorCameras.size(), 1u);
    EXPECT_EQ(Facing()._renderTexturesBeingUsed.size(), 1u);
    EXPECT_EQ(Behind()._mirrorCameras.size(), 1u);
    EXPECT_EQ(Facing().GetTransform().Parent()->Owner().GetComponentsInChildren<tb::Camera>(true).size(), 1u);
    // Looking again builds the pool up again.
    Room().PlaceViewer();
    toy.Step();
    EXPECT_EQ(Facing()._mirrorCameras.size(), 4u);
}

TEST_F(MirrorRoomTest, NothingOfTheMirrorsOutlivesTheScene) {
    const size_t hooks = tb::Camera::GlobalHookCount();
    Load();
    toy.Step(3);
    EXPECT_TRUE(MirrorGlass::Hooked());
    EXPECT_EQ(MirrorGlass::LiveMirrors(), 2);
    EXPECT_EQ(tb::Camera::GlobalHookCount(), hooks + 2);
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_FALSE(MirrorGlass::Hooked());
    EXPECT_EQ(MirrorGlass::LiveMirrors(), 0);
    EXPECT_EQ(tb::Camera::GlobalHookCount(), hooks);
    EXPECT_TRUE(MirrorGlass::_mirrorGlassRenderInfosPerCamera().empty());
    EXPECT_EQ(MirrorGlass::_timeRecursed, 0);
    // A second visit works as the first.
    Load();
    toy.Step();
    EXPECT_EQ(Stats().camerasRendered, 9);
}

TEST_F(MirrorRoomTest, DragsTurnAndWalkTheViewerWithinTheirLimitsAndTapsHopToys) {
    Load();
    toy.Drag({100.0f, 300.0f}, {540.0f, 300.0f}, 10);
    EXPECT_FLOAT_EQ(Room().turn, MirrorRoom::kMaxTurn);
    toy.Drag({270.0f, 100.0f}, {270.0f, 900.0f}, 10);
    EXPECT_FLOAT_EQ(Room().distance, MirrorRoom::kNearest);
    toy.Drag({270.0f, 900.0f}, {270.0f, 10.0f}, 10);
    toy.Drag({270.0f, 900.0f}, {270.0f, 10.0f}, 10);
    EXPECT_FLOAT_EQ(Room().distance, MirrorRoom::kFarthest);
    // The viewer stays on the glass's axis, at eye height, turned by the drag.
    const Vector3 eye = Viewer().GetTransform().Position();
    EXPECT_NEAR(eye.x, 0.0f, 1e-4f);
    EXPECT_NEAR(eye.z, 3.44f - MirrorRoom::kFarthest, 1e-3f);
    EXPECT_NEAR(eye.y, Room().eyeHeight, 1e-4f);

    Room().turn = 0.0f;
    Room().distance = 3.2f;
    Room().PlaceViewer();
    toy.Step();
    tb::SceneObject* ball = tb::FindObject("Ball");
    const float restY = ball->GetTransform().Position().y;
    toy.ClearRecords();
    toy.Tap(toy.ScreenPointOf(*ball));
    toy.StepSeconds(0.1f);
    EXPECT_GT(ball->GetTransform().Position().y, restY + 0.1f);
    EXPECT_EQ(toy.OneShotCount(), 1u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    toy.StepSeconds(0.5f);
    EXPECT_NEAR(ball->GetTransform().Position().y, restY, 1e-4f);
    // A tap on the ceiling hops nothing.
    toy.Tap({270.0f, 900.0f});
    EXPECT_EQ(toy.OneShotCount(), 1u);
}

TEST_F(MirrorRoomTest, TheRippleButtonCyclesTheEffectsOnEveryCopyAndTheSwitchesAreRespected) {
    Load();
    toy.Step();
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Ripple"));
    EXPECT_EQ(Room().ripple, MirrorRoom::Ripple::Horizontal);
    toy.Step();
    for (const auto& c : Facing()._mirrorCameras) {
        EXPECT_TRUE(c.camera->Owner().GetComponent<MirrorCameraHorizontalSinEffect>()->Enabled());
        EXPECT_FALSE(c.camera->Owner().GetComponent<MirrorCameraVerticalSinEffect>()->Enabled());
        EXPECT_EQ(c.camera->ImageEffects().size(), 1u);
    }
    // Every level's picture goes through the ripple: a blit a render.
    toy.Step();
    EXPECT_GE(Stats().blits, 4);
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Ripple"));
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Ripple"));
    EXPECT_EQ(Room().ripple, MirrorRoom::Ripple::Plain);
    for (const auto& c : Facing()._mirrorCameras) EXPECT_TRUE(c.camera->ImageEffects().empty());
    EXPECT_EQ(toy.OneShotCount(), 3u);

    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    toy.ClearRecords();
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Ripple"));
    toy.Tap(toy.ScreenPointOf(*tb::FindObject("Ball")));
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
    // The room tone runs on, muted, ready to be heard.
    const tb::AudioSource* tone = tb::FindObject("MirrorRoom")->GetComponent<tb::AudioSource>();
    EXPECT_TRUE(tone->Mute());
    EXPECT_TRUE(tone->IsPlaying());
}

// The tour's block as the driver plays it: a hop of the ball in front of the corridor, a turn and
// a step closer, the wavy glass, and plain again.
TEST_F(MirrorRoomTest, TheTourHopsTheBallWalksCloserAndEndsOnPlainGlass) {
    Load();
    const int renders = Facing().Renders();
    const float distance = Room().distance;
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_GT(Facing().Renders(), renders + 4);
    // The ball's chime and the button's three clicks.
    EXPECT_EQ(toy.OneShotCount(), 4u);
    EXPECT_GT(Room().turn, 5.0f);
    EXPECT_LT(Room().distance, distance - 0.3f);
    EXPECT_EQ(Room().ripple, MirrorRoom::Ripple::Plain);
}

TEST_F(MirrorRoomTest, AMirrorWithoutItsCameraLogsAndTheRoomStillRuns) {
    tb::ScopedLogCapture log;
    toy.Load("MirrorGlass", [](tb::Scene&) {
        BuildRoom({.secondMirror = false});
        tb::FindObject("MirrorFacing/Glass")->GetComponent<MirrorGlass>()->MirrorCamera = nullptr;
    });
    toy.Step(5);
    EXPECT_TRUE(log.Contains("has no mirror camera"));
    EXPECT_EQ(Facing().Renders(), 0);
}

}  // namespace
}  // namespace MirrorGlass
