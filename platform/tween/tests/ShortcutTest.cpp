/*
 * Runs the ready-made tweens for moving, scaling, rotating, jumping, punching, shaking and
 * following paths on one object's Transform, then value tweens of several types. The tests step to
 * a known point, often half time with a linear ease, and compare with a value worked out by hand.
 * Midway values get a tolerance, while many end values are compared without one, because a
 * finished tween has to land on the value it was given.
 */
#include "platform/base/Random.h"
#include "platform/tween/tests/TweenTestSupport.h"

namespace tb::testing {
namespace {

class ShortcutTest : public TweenTest {
protected:
    // Must stay above t, whose initialiser uses it. The base fixture is built before both.
    SceneObject* obj = SceneObject::Create("o");
    Transform& t = obj->GetTransform();
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(ShortcutTest, MovesAndScalesEndExactlyOnTheirValues) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    t.SetParent(&parent->GetTransform(), false);
    Tweens::Move(t, {1, 2, 3}, 0.5f);
    Tweens::Scale(t, 2, 0.5f);
    Frames(30);
    ExpectNear(t.Position(), {1, 2, 3});
    // The parent stands at x = 10, so world x = 1 is local x = -9: Move aims at a world position
    // whatever the parent.
    ExpectNear(t.LocalPosition(), {-9, 2, 3});
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
    Tweens::LocalMove(t, {0.1f, 0.7f, 0.3f}, 0.5f);
    Frames(30);
    EXPECT_EQ(t.LocalPosition().y, 0.7f);  // exactly, not 0.70000005
}

TEST_F(ShortcutTest, SingleAxisShortcutsLeaveTheOtherAxesToOthers) {
    Tweens::LocalMoveX(t, 4, 1).SetEase(Ease::Linear);
    Tweens::ScaleY(t, 3, 1).SetEase(Ease::Linear);
    Frames(30);
    // Someone else writes the other axes at half time. A tween that wrote back a whole stored
    // vector would put y and z at 0 again.
    t.SetLocalPosition({t.LocalPosition().x, 7, 8});
    t.SetLocalScale({5, t.LocalScale().y, 5});
    Frames(30);
    EXPECT_EQ(t.LocalPosition(), Vector3(4, 7, 8));
    EXPECT_EQ(t.LocalScale(), Vector3(5, 3, 5));
}

TEST_F(ShortcutTest, RelativeEndsAreOffsetsFromTheStart) {
    t.SetLocalPosition({1, 0, 0});
    Tweens::LocalMove(t, {2, 0, 0}, 0.25f).SetRelative().SetDelay(0.25f);
    Frames(10);
    t.SetLocalPosition({5, 0, 0});  // still in the delay: the offset applies to this
    Frames(30);
    // The start is read when the delay ends, so this is 5 + 2; a start read at creation would give
    // 3.
    EXPECT_EQ(t.LocalPosition(), Vector3(7, 0, 0));
}

TEST_F(ShortcutTest, FromJumpsToTheGivenValueAndReturns) {
    t.SetLocalScale({1, 1, 1});
    Tweens::Scale(t, 0, 0.5f).From().SetDelay(0.5f);
    EXPECT_EQ(t.LocalScale(), Vector3(0, 0, 0));  // at once, so the delay does not show the end
    Frames(30);
    EXPECT_EQ(t.LocalScale(), Vector3(0, 0, 0));
    Frames(30);
    EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 1));

    // Without applyNow nothing moves until the start, which reads the value found then.
    t.SetLocalPosition({0, 0, 0});
    // With SetRelative the 3 is an offset from the value found at the start, and From makes that
    // sum the beginning of the move instead of its end.
    Tweens::LocalMoveX(t, 3, 0.5f).SetRelative().From(false).SetDelay(0.25f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_EQ(t.LocalPosition().x, 0);
    t.SetLocalPosition({1, 0, 0});
    // 5 + 10 frames are the 0.25 s of delay, so this is the frame in which the tween starts.
    Frames(10);
    EXPECT_NEAR(t.LocalPosition().x, 4, 1e-3f);  // from 1 + 3 back to 1
    Frames(30);
    EXPECT_EQ(t.LocalPosition().x, 1);
}

TEST_F(ShortcutTest, RotateModes) {
    struct Case {
        RotateMode mode;
        Vector3 euler;
        Vector3 forwardAtHalf;
    };
    const Case cases[] = {
        {RotateMode::Fast, {0, 360, 0}, {0, 0, 1}},            // already there: no turn at all
        {RotateMode::FastBeyond360, {0, 360, 0}, {0, 0, -1}},  // a full spin, half of it at half time
        {RotateMode::Fast, {0, 90, 0}, {0.70710678f, 0, 0.70710678f}},
        {RotateMode::WorldAxisAdd, {0, 180, 0}, {1, 0, 0}},
        {RotateMode::LocalAxisAdd, {0, 180, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        t.SetRotation(Quaternion::identity());
        auto h = Tweens::Rotate(t, c.euler, 1, c.mode).SetEase(Ease::Linear);
        Frames(30);
        ExpectNear(t.Forward(), c.forwardAtHalf, 1e-3f);
        // Only half the second has passed. Without this the tween would go on turning t during the
        // next case.
        h.Complete();
    }
}

TEST_F(ShortcutTest, AddedRotationsTurnAboutWorldOrOwnAxes) {
    const Quaternion tilted = Quaternion::Euler(0, 0, 90);
    t.SetLocalRotation(tilted);
    Tweens::LocalRotate(t, {90, 0, 0}, 0.25f, RotateMode::LocalAxisAdd);
    Frames(15);
    // A turn about the object's own axes multiplies on the right, one about the world's axes on
    // the left, as below. The tilt makes the two results differ.
    EXPECT_EQ(t.LocalRotation(), tilted * Quaternion::Euler(90, 0, 0));
    t.SetLocalRotation(tilted);
    Tweens::LocalRotate(t, {90, 0, 0}, 0.25f, RotateMode::WorldAxisAdd);
    Frames(15);
    EXPECT_EQ(t.LocalRotation(), Quaternion::Euler(90, 0, 0) * tilted);
}

TEST_F(ShortcutTest, QuaternionRotationsAndLookAtTakeTheShortestArc) {
    const Quaternion end = Quaternion::AngleAxis(120, {0, 1, 0});
    Tweens::RotateQuaternion(t, end, 1).SetEase(Ease::Linear);
    Frames(30);
    // Half of the 120 degrees.
    EXPECT_NEAR(Quaternion::Angle(t.Rotation(), Quaternion::identity()), 60, 1e-2f);
    Frames(30);
    EXPECT_EQ(t.Rotation(), end);

    t.SetPosition({1, 1, 1});
    const Vector3 towards{1, 1, -5};
    Tweens::LookAt(t, towards, 0.5f);
    Frames(30);
    // The target is straight back along z from (1, 1, 1), so the direction is (0, 0, -1).
    ExpectNear(t.Forward(), (towards - t.Position()).Normalized(), 1e-4f);
}

TEST_F(ShortcutTest, JumpHopsAboveTheLineAndLands) {
    Tweens::Jump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Frames(15);  // the top of the first hop
    // Two hops in one second take 30 frames each. At frame 15 a quarter of the 4 units is covered
    // and the first hop is at its full height of 2.
    ExpectNear(t.Position(), {1, 2, 0}, 1e-3f);
    Frames(15);  // between the hops: on the line
    ExpectNear(t.Position(), {2, 0, 0}, 1e-3f);
    Frames(30);
    EXPECT_EQ(t.Position(), Vector3(4, 0, 0));
}

TEST_F(ShortcutTest, PunchesSwingAndComeBackToRest) {
    t.SetLocalPosition({1, 1, 1});
    Tweens::PunchPosition(t, {0, 1, 0}, 1, 4, 0.5f).SetEase(Ease::Linear);
    float highest = 0, lowest = 0;
    // Stops one frame short of the end, so the frame after the loop can show the exact return to
    // rest. Offsets are taken from the rest height of 1.
    for (int i = 0; i < 59; ++i) {
        engine.Frame();
        highest = std::max(highest, t.LocalPosition().y - 1);
        lowest = std::min(lowest, t.LocalPosition().y - 1);
    }
    EXPECT_GT(highest, 0.8f);            // the first swing almost reaches the punch
    EXPECT_LT(lowest, 0.0f);             // later swings pass the rest value
    EXPECT_GT(lowest, -0.5f * highest);  // but only by the elasticity's share
    engine.Frame();
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 1));

    const Quaternion rest = Quaternion::Euler(0, 30, 0);
    t.SetLocalRotation(rest);
    Tweens::PunchRotation(t, {0, 0, 45}, 0.5f);
    Frames(10);
    EXPECT_NE(t.LocalRotation(), rest);
    Frames(20);
    EXPECT_EQ(t.LocalRotation(), rest);
}

TEST_F(ShortcutTest, ShakesRepeatForASeedAndEndWhereTheyBegan) {
    auto shakeAt = [&](uint32_t seed) {
        t.SetLocalPosition({0, 0, 0});
        // Seeded just before the shake is made, since the shake draws from this shared generator;
        // with the same seed it must take the same course.
        Random::InitState(seed);
        Tweens::ShakePosition(t, 1, {1, 0.5f, 0}, 10, 90);
        Frames(17);
        const Vector3 during = t.LocalPosition();
        // 17 + 43 frames make up the whole second, so the shake is over before the next call makes
        // another.
        Frames(43);
        EXPECT_EQ(t.LocalPosition(), Vector3::zero());
        return during;
    };
    const Vector3 a = shakeAt(7);
    EXPECT_EQ(shakeAt(7), a);
    EXPECT_NE(shakeAt(8), a);
    EXPECT_GT(a.Magnitude(), 0.0f);
    EXPECT_EQ(a.z, 0.0f);  // no strength on z, no movement on z

    Tweens::ShakeScale(t, 0.5f, 0.2f);
    Tweens::ShakeRotation(t, 0.5f);
    Frames(30);
    EXPECT_EQ(t.LocalScale(), Vector3::one());
    EXPECT_EQ(t.LocalRotation(), Quaternion::identity());
}

TEST_F(ShortcutTest, PathsWalkTheirWaypointsAtAnEvenSpeed) {
    t.SetPosition({0, 0, 0});
    Tweens::Path(t, {{1, 0, 0}, {1, 3, 0}}, 1).SetEase(Ease::Linear);  // 4 units long
    Frames(15);
    // The path begins at the object's own position, so its legs are 1 and 3 units. A quarter of 4
    // units is the corner; three quarters is 3, or 2 units up the second leg. Equal time per leg
    // would reach the corner at half time instead.
    ExpectNear(t.Position(), {1, 0, 0}, 1e-3f);
    Frames(30);
    ExpectNear(t.Position(), {1, 2, 0}, 1e-3f);
    Frames(15);
    EXPECT_EQ(t.Position(), Vector3(1, 3, 0));

    // A smooth path through a symmetric set of points crosses the middle one halfway.
    t.SetPosition({0, 0, 0});
    // With the start at (0, 0, 0) the three points mirror each other about x = 1.
    Tweens::Path(t, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
    Frames(30);
    ExpectNear(t.Position(), {1, 1, 0}, 2e-3f);
    Frames(30);
    ExpectNear(t.Position(), {2, 0, 0}, 1e-5f);

    // A local path with relative waypoints, under a parent that moved.
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetPosition({0, 10, 0});
    t.SetParent(&parent->GetTransform(), false);
    t.SetLocalPosition({1, 0, 0});
    Tweens::LocalPath(t, {{0, 1, 0}, {1, 1, 0}}, 0.5f).SetRelative();
    Frames(30);
    // Both waypoints are offsets from the start (1, 0, 0), not from one another: the last gives
    // (2, 1, 0), where adding them up would give (2, 2, 0).
    ExpectNear(t.LocalPosition(), {2, 1, 0});
    ExpectNear(t.Position(), {2, 11, 0});
}

TEST_F(ShortcutTest, ValueTweensOfEveryType) {
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Color c = Color::black();
    Quaternion q;
    Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(2, 4), 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3(2, 4, 6), 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return v4; }, [&](Vector4 x) { v4 = x; }, Vector4(2, 4, 6, 8), 0.5f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::white(), 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::AngleAxis(90, {1, 0, 0}), 0.5f)
        .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(v2.y, 2, 1e-3f);
    EXPECT_NEAR(v3.z, 3, 1e-3f);
    EXPECT_NEAR(v4.w, 4, 1e-3f);
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
    // Black and white have the same alpha, so it must hold at 1 while the other channels move.
    EXPECT_NEAR(c.a, 1, 1e-6f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), 45, 1e-2f);
    Frames(15);
    EXPECT_EQ(v4, Vector4(2, 4, 6, 8));
    EXPECT_EQ(c, Color::white());

    ScopedLogCapture log;
    // A missing getter or setter logs an error and gives back an inactive handle. The capture is
    // opened here so it counts just these two.
    EXPECT_FALSE(Tweens::To(
                     std::function<float()>(), [](float) {}, 1, 1)
                     .IsActive());
    EXPECT_FALSE(Tweens::Value(0, 1, 1, nullptr).IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(ShortcutTest, TheDefaultEaseIsOutQuadAndCustomCurvesWork) {
    float plain = 0, custom = 0;
    Tweens::Value(0, 1, 1, [&](float v) { plain = v; });
    Tweens::Value(0, 1, 1, [&](float v) { custom = v; }).SetEase([](float x) { return x * x * x; });
    Frames(30);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75; the cubic curve gives 0.5^3 = 0.125.
    EXPECT_NEAR(plain, 0.75f, 1e-4f);
    EXPECT_NEAR(custom, 0.125f, 1e-4f);
}

}  // namespace
}  // namespace tb::testing
