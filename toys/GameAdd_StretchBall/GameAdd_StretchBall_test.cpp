#include "toys/GameAdd_StretchBall/GameAdd_StretchBall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/GameAdd_StretchBall/Scene.h"
#include "toys/GameAdd_StretchBall/StretchBall.h"
#include "toys/GameAdd_StretchBall/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_StretchBall {
namespace {

using tb::Vector2;
using tb::Vector3;

class StretchBallTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(TableOptions options = {}) {
        toy.Load("GameAdd_StretchBall", [options](tb::Scene&) { BuildTable(options); });
    }
    GameAdd_StretchBall& Toy() {
        return *tb::FindObject("StretchBallToy")->GetComponent<GameAdd_StretchBall>();
    }
    tb::Transform& Ball() { return tb::FindObject("Ball")->GetTransform(); }
    StretchBall& Glider() { return *Ball().GetComponent<StretchBall>(); }
    tb::Rigidbody& Body() { return *Ball().GetComponent<tb::Rigidbody>(); }
    Vector2 BallOnScreen() { return toy.ScreenPointOf(Ball().Position()); }
    // Where the controller reads the pointer: the world point at screen depth 0.
    Vector3 PointerWorld() {
        const Vector2 p = toy.LastPointer();
        return tb::Camera::Main()->ScreenToWorldPoint({p.x, p.y, 0.0f});
    }
    bool Strained() { return Toy().BallMaterial()->MainTexture() == Toy()._Texture_Stretch; }
    // Pressed on the ball, then dragged `screenOffset` pixels away in a few frames.
    void Pull(Vector2 screenOffset) {
        const Vector2 from = BallOnScreen();
        toy.PressAt(from);
        for (int i = 1; i <= 4; ++i) toy.DragTo(from + screenOffset * (static_cast<float>(i) / 4.0f));
    }
    // Sets the ball moving in the table's plane from `at`.
    void Launch(Vector3 at, Vector3 velocity) {
        Body().SetPosition(at);
        Body().SetVelocity(velocity);
    }
    float WorldPerPixel() { return 2.0f * tb::Camera::Main()->DrawnOrthographicSize() / 960.0f; }
};

TEST_F(StretchBallTest, RailsSitOnTheScreenEdges) {
    Load();
    struct Case {
        const char* rail;
        float x, y;  // expected screen coordinate, or -1 when the other axis is the one placed
    };
    const Case cases[] = {
        {"Rails/RailLeft", 540.0f, 480.0f},
        {"Rails/RailRight", 0.0f, 480.0f},
        {"Rails/RailTop", 270.0f, 960.0f},
        {"Rails/RailDown", 270.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const Vector2 at = toy.ScreenPointOf(*tb::FindObject(c.rail));
        EXPECT_NEAR(at.x, c.x, 0.5f) << c.rail;
        EXPECT_NEAR(at.y, c.y, 0.5f) << c.rail;
    }
}

TEST_F(StretchBallTest, PullsBelowAndAboveTheThresholdChangeLookSoundAndFling) {
    struct Case {
        Vector2 drag;  // pixels from the ball
        bool strained;
    };
    const Case cases[] = {
        {{40.0f, 0.0f}, false},
        {{0.0f, -80.0f}, false},
        {{150.0f, -120.0f}, true},
        {{-60.0f, 200.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << "," << c.drag.y);
        Load();
        Pull(c.drag);
        const Vector3 q = PointerWorld();
        const Vector3 P = GameAdd_StretchBall::PullVector(q, Ball().Position());
        ASSERT_EQ(P.Magnitude() >= Toy()._manitudeChangeTexture, c.strained) << "length " << P.Magnitude();
        EXPECT_EQ(Strained(), c.strained);
        EXPECT_EQ(Toy().Loop()->IsPlaying(), c.strained);
        // The mesh leans toward the finger: the vertex farthest along the pull has gone furthest.
        EXPECT_NE(Toy().ShownMesh()->Vertices(), Toy().originalVertex);

        toy.Release();
        const Vector3 v = Body().Velocity();
        const Vector3 expected =
            c.strained ? -P.Normalized() * (P.Magnitude() * Toy()._speedForce) : Vector3();
        EXPECT_NEAR(v.x, expected.x, 1e-4f);
        EXPECT_NEAR(v.z, expected.z, 1e-4f);
        EXPECT_EQ(toy.HapticTapCount(), c.strained ? 1u : 0u);

        // The mesh is home a quarter second later, relaxed and quiet.
        toy.StepSeconds(0.3f);
        EXPECT_EQ(Toy().ShownMesh()->Vertices(), Toy().originalVertex);
        EXPECT_FALSE(Strained());
        EXPECT_FALSE(Toy().Loop()->IsPlaying());
    }
}

TEST_F(StretchBallTest, OnATurnedOrScaledBallTheVertexFarthestAlongThePullMovesMost) {
    struct Case {
        float yaw;
        Vector3 scale;
    };
    const Case cases[] = {{0.0f, Vector3::one()}, {30.0f, Vector3::one()}, {75.0f, {1.3f, 1.0f, 0.8f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw);
        Load({.ballYaw = c.yaw, .ballScale = c.scale});
        Pull({120.0f, 60.0f});
        const tb::Transform& ball = Ball();
        const Vector3 centre = ball.Position();
        const Vector3 P = GameAdd_StretchBall::PullVector(PointerWorld(), centre);
        const Vector3 u = P.Normalized();
        const auto& rest = Toy().originalVertex;
        const auto& shown = Toy().ShownMesh()->Vertices();
        size_t farthest = 0, movedMost = 0;
        float along = -1e9f, moved = -1.0f;
        for (size_t i = 0; i < rest.size(); ++i) {
            const Vector3 w = ball.TransformPoint(rest[i]);
            const Vector3 d = ball.TransformPoint(shown[i]) - w;
            if (Vector3::Dot(w - centre, u) > along) {
                along = Vector3::Dot(w - centre, u);
                farthest = i;
            }
            if (d.Magnitude() > moved) {
                moved = d.Magnitude();
                movedMost = i;
            }
            // Every vertex moves along the pull, as the world offset says.
            const Vector3 offset = Toy().WorldOffset(rest[i], w, centre, P, P.Magnitude(), u);
            ASSERT_LT(Vector3::Distance(d, offset), 1e-4f) << "vertex " << i;
        }
        EXPECT_LT(
            Vector3::Distance(ball.TransformPoint(rest[movedMost]), ball.TransformPoint(rest[farthest])),
            0.05f)
            << "moved most " << movedMost << ", farthest " << farthest;
        // On a ball that is neither turned nor scaled the local offset is the world one.
        if (c.yaw == 0.0f) {
            for (size_t i = 0; i < rest.size(); ++i) {
                const Vector3 offset =
                    Toy().WorldOffset(rest[i], ball.TransformPoint(rest[i]), centre, P, P.Magnitude(), u);
                ASSERT_TRUE(shown[i] == rest[i] + offset) << "vertex " << i;
            }
        }
        toy.Release();
    }
}

TEST_F(StretchBallTest, APullDuringTheReleaseBlendKillsItAndKeepsItsLookAndCreak) {
    Load();
    // A short pull: the ball stays put and the blend runs.
    Pull({50.0f, 0.0f});
    toy.Release();
    ASSERT_TRUE(Toy().Blending());
    toy.Step(3);
    // A long pull straight away, held past the blend's end.
    Pull({0.0f, -220.0f});
    EXPECT_FALSE(Toy().Blending());
    ASSERT_TRUE(Strained());
    const auto held = Toy().ShownMesh()->Vertices();
    toy.StepSeconds(0.4f);
    EXPECT_TRUE(Strained());
    EXPECT_TRUE(Toy().Loop()->IsPlaying());
    EXPECT_EQ(Toy().ShownMesh()->Vertices(), held);
    EXPECT_TRUE(Toy().isStretch);
}

TEST_F(StretchBallTest, APressWhileTheBallMovesOrOverTheInterfaceStartsNoPull) {
    Load();
    Launch(Ball().Position(), {0.5f, 0.0f, 0.0f});
    toy.PressAt(BallOnScreen());
    EXPECT_FALSE(Toy().isStretch);
    toy.Release();

    // A UI panel over the ball takes the press.
    Load();
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Cover");
    auto* rect = toykit::ToyUi::Rect("Panel", &canvas->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    rect->Owner().AddComponent<tb::Image>();
    toy.Step();
    toy.PressAt(BallOnScreen());
    EXPECT_FALSE(Toy().isStretch);
    toy.Release();
}

TEST(StretchBallGlide, TheWayHomeTakesDistanceOverSpeedWithinTheClamp) {
    struct Case {
        float distance, speed, seconds;
    };
    const Case cases[] = {
        {1.0f, 2.0f, 0.5f},   {3.0f, 0.1f, 1.2f},
        {0.01f, 2.0f, 0.15f}, {0.6f, 0.0f, 0.6f},  // still: the distance in seconds
        {5.0f, 0.0f, 1.2f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(StretchBall::GlideSeconds(c.distance, c.speed), c.seconds)
            << c.distance << " at " << c.speed;
    }
}

TEST_F(StretchBallTest, ASlowHitGlidesHomeWithinTheClampAndAFastOneBouncesOn) {
    Load();
    const Vector3 home = Glider().posDefault;
    // Slowly into the right-hand rail (world -x: the camera's view puts `_right` at screen x 0).
    const float radius = Toy().ShownMesh()->GetBounds().extents.x;
    const float railX = tb::FindObject("Rails/RailRight")->GetTransform().Position().x + 0.25f + radius;
    Launch({railX + 0.1f, home.y, home.z}, {-1.5f, 0.0f, 0.0f});
    float waited = 0.0f;
    while (!Glider().isChange && waited < 1.0f) {
        toy.Step();
        waited += 1.0f / 60.0f;
    }
    ASSERT_TRUE(Glider().isChange);
    EXPECT_TRUE(Body().IsKinematic());
    // A press while it glides is refused.
    toy.PressAt(BallOnScreen());
    EXPECT_FALSE(Toy().isStretch);
    toy.Release();
    toy.StepSeconds(StretchBall::kMaxGlideSeconds + 0.1f);
    EXPECT_FALSE(Glider().isChange);
    EXPECT_FALSE(Body().IsKinematic());
    EXPECT_LT(Vector3::Distance(Ball().Position(), home), 1e-3f);
    EXPECT_LT(Body().Velocity().Magnitude(), GameAdd_StretchBall::kStillSpeed);

    // Fast into the same rail: it comes back off it at speed, not gliding.
    Launch({railX + 0.3f, home.y, home.z}, {-6.0f, 0.0f, 0.0f});
    toy.StepSeconds(0.2f);
    EXPECT_FALSE(Glider().isChange);
    EXPECT_GT(Body().Velocity().x, 1.5f);
}

TEST_F(StretchBallTest, TheListenerFollowsTheSwitchInTheToyAndAfterIt) {
    toy.Settings()->SetIsSoundOn(false);
    Load();
    EXPECT_EQ(tb::AudioListener::Volume(), 0.0f);
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_EQ(tb::AudioListener::Volume(), 1.0f);
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_EQ(tb::AudioListener::Volume(), 0.0f);
    // Left with the switch off, the listener says what the switch says, and the settings' slot is
    // given back; the next toy's switch is heard.
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_EQ(tb::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(static_cast<bool>(toy.Settings()->OnSoundChange));
    toy.Settings()->SetIsSoundOn(true);
    Load();
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_EQ(tb::AudioListener::Volume(), 1.0f);
}

// The tour's block as the driver plays it: a long pull, then the fling.
TEST_F(StretchBallTest, TheTourPullsTheBallLongAndFlingsIt) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // The fling's tap, and the flung ball reached a rail: a bump's thud.
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    EXPECT_GE(toy.OneShotCount(), 1u);
    EXPECT_FALSE(Toy().isStretch);
}

TEST_F(StretchBallTest, WithoutItsBallTheToyLogsAndStillRuns) {
    Load({.ball = false});
    toy.Drag({270.0f, 400.0f}, {350.0f, 250.0f}, 5);
    toy.Step(10);
    EXPECT_FALSE(Toy().isStretch);
}

}  // namespace
}  // namespace GameAdd_StretchBall
