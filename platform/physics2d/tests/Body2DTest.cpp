/*
 * Checks body motion against results worked out by hand: fall time, rest and sleep, forces, drag,
 * kinematic moves, constraints, angles and rolling. A test builds its scene from components,
 * advances it with Steps(), then compares the state of the body or its transform with a formula or
 * a bound. Step counts and tolerances go together, since motion is seen only at whole fixed steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/testing/ParamName.h"
#include "platform/physics2d/tests/Physics2DTestKit.h"

namespace tb::test {
namespace {

// Nothing here passes this to the world, so it must equal the world's own fixed step or the
// expected values below are wrong.
constexpr float Dt = 0.02f;

class Body2DTest : public ::testing::Test, public Physics2DWorldTest {};

class FreeFall2DTest : public ::testing::TestWithParam<float>, public Physics2DWorldTest {};

TEST_P(FreeFall2DTest, ReachesTheGroundAfterSqrtTwoHOverG) {
    const float h = GetParam();
    Ground();
    auto* log = Disc({0.0f, h + 0.25f}, 0.25f, true)->AddComponent<ContactLog2D>();
    // For h = 2 the fall lasts 0.639 s, or 31.9 steps: rounded up to 32, plus 10 so that the
    // landing falls within the run.
    Steps(static_cast<int>(std::ceil(std::sqrt(2.0f * h / 9.81f) / Dt)) + 10);
    ASSERT_GT(log->firstEnterTime, 0.0f);
    EXPECT_NEAR(log->firstEnterTime, std::sqrt(2.0f * h / 9.81f), Dt);
}

INSTANTIATE_TEST_SUITE_P(Heights, FreeFall2DTest, ::testing::Values(0.5f, 2.0f, 8.0f),
                         [](const auto& p) { return tb::test::ParamName("Height", p.param); });

TEST_F(Body2DTest, BoxComesToRestAndSleepsAtZeroVelocity) {
    Ground();
    SceneObject* box = Box({0.0f, 0.8f}, {1.0f, 1.0f}, true);
    auto* rb = box->GetComponent<Rigidbody2D>();
    // Two seconds: the 0.3 m fall takes about 0.25 s, and Box2D wants half a second of near
    // stillness before sleep. Sleeping zeroes the velocities, so they can be compared exactly.
    Steps(100);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->Velocity().x, 0.0f);
    EXPECT_EQ(rb->Velocity().y, 0.0f);
    EXPECT_EQ(rb->AngularVelocity(), 0.0f);
    // Box2D keeps polygons apart by their 1 cm skins, less what its position solver lets sink.
    EXPECT_NEAR(box->GetTransform().Position().y, 0.5f, 0.02f);
    rb->AddForce({0.0f, 20.0f}, ForceMode2D::Impulse);
    EXPECT_FALSE(rb->IsSleeping());
}

struct Force2DCase {
    ForceMode2D mode;
    bool torque;
    float expected;  // change of speed (m/s) or of spin (degrees/s) after one step
};

class ForceMode2DTest : public ::testing::TestWithParam<Force2DCase>, public Physics2DWorldTest {};

// A disc of mass 2 and radius 0.5 (I = m·r²/2 = 0.25) without gravity or drag.
TEST_P(ForceMode2DTest, OneStepChangesVelocityAsTheModeSays) {
    const Force2DCase c = GetParam();
    auto* rb = Disc({0.0f, 0.0f}, 0.5f, true)->GetComponent<Rigidbody2D>();
    rb->SetMass(2.0f);
    rb->SetGravityScale(0.0f);
    rb->SetAngularDrag(0.0f);
    // Bodies are made lazily, so this step puts the disc into Box2D before it is pushed.
    Steps(1);
    if (c.torque) {
        rb->AddTorque(1.0f, c.mode);
    } else {
        rb->AddForce({4.0f, 0.0f}, c.mode);
    }
    Steps(1);
    EXPECT_NEAR(c.torque ? rb->AngularVelocity() : rb->Velocity().x, c.expected, 1e-3f);
}

// In turn 0.04 m/s, 2 m/s, 4.58 and 229.18 degrees/s: a force acts for one step and so scales with
// Dt, while an impulse counts whole.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceMode2DTest,
    ::testing::Values(Force2DCase{ForceMode2D::Force, false, 4.0f * Dt / 2.0f},
                      Force2DCase{ForceMode2D::Impulse, false, 4.0f / 2.0f},
                      Force2DCase{ForceMode2D::Force, true, 1.0f * Dt / 0.25f * Mathf::Rad2Deg},
                      Force2DCase{ForceMode2D::Impulse, true, 1.0f / 0.25f * Mathf::Rad2Deg}),
    [](const auto& p) {
        return tb::test::ParamName(p.param.mode == ForceMode2D::Force ? "Force" : "Impulse",
                                   p.param.torque ? "Torque" : "");
    });

TEST_F(Body2DTest, DragDividesVelocityByOnePlusDragTimesStep) {
    auto* rb = Disc({0.0f, 0.0f}, 0.5f, true)->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    // 50 · 0.02 = 1, so each step halves the speed: 10, 5, 2.5. Multiplying by 1 − drag · dt
    // instead would stop the disc at once.
    rb->SetDrag(50.0f);
    rb->SetAngularDrag(5.0f);
    rb->SetVelocity({10.0f, 0.0f});
    rb->SetAngularVelocity(90.0f);
    Steps(2);
    EXPECT_NEAR(rb->Velocity().x, 10.0f / std::pow(1.0f + 50.0f * Dt, 2.0f), 1e-4f);
    EXPECT_NEAR(rb->AngularVelocity(), 90.0f / std::pow(1.0f + 5.0f * Dt, 2.0f), 1e-3f);
}

TEST_F(Body2DTest, KinematicMovePositionPushesAndIgnoresGravity) {
    Ground();
    SceneObject* pusher = Box({-2.0f, 0.5f}, {1.0f, 1.0f}, true, "Pusher");
    auto* kinematic = pusher->GetComponent<Rigidbody2D>();
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    SceneObject* disc = Disc({0.0f, 0.5f}, 0.5f, true);
    Steps(10);
    for (int i = 1; i <= 50; ++i) {
        // The pusher's front face meets the disc at x = −0.5 after about 25 moves and ends at 0.5,
        // so the disc's centre must end near 1 or beyond; the 0.95 below allows for slight
        // overlap.
        kinematic->MovePosition({-2.0f + 0.04f * i, 0.5f});
        Steps(1);
    }
    EXPECT_NEAR(pusher->GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(pusher->GetTransform().Position().y, 0.5f, 1e-4f);
    EXPECT_GT(disc->GetTransform().Position().x, 0.95f);
}

TEST_F(Body2DTest, ConstraintsHoldAxesAndRotation) {
    SceneObject* disc = Disc({0.0f, 3.0f}, 0.5f, true);
    auto* rb = disc->GetComponent<Rigidbody2D>();
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
    rb->SetVelocity({1.0f, 0.0f});
    rb->AddTorque(5.0f, ForceMode2D::Impulse);
    // Unfrozen, the disc would drop about 0.2 m in these ten steps.
    Steps(10);
    EXPECT_NEAR(disc->GetTransform().Position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(disc->GetTransform().Position().x, 10 * Dt, 1e-4f);
    EXPECT_EQ(rb->AngularVelocity(), 0.0f);
}

TEST_F(Body2DTest, BodyAnglesAreDegreesAboutZAndReachTheTransform) {
    SceneObject* bar = Box({0.0f, 0.0f}, {2.0f, 0.2f}, true);
    auto* rb = bar->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(90.0f);
    Steps(50);  // one second
    EXPECT_NEAR(rb->Rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(bar->GetTransform().EulerAngles().z, 90.0f, 0.01f);
    // +90 about Z turns the bar's X axis to +Y: counter-clockwise as the default camera sees it.
    EXPECT_EQ(bar->GetTransform().Right(), Vector3::up());
}

TEST_F(Body2DTest, ManyCorneredPolygonRollsDownASlopeOfEdges) {
    SceneObject* slope = SceneObject::Create("Slope");
    slope->AddComponent<EdgeCollider2D>()->SetPoints({{-10.0f, 5.0f}, {0.0f, 0.0f}, {10.0f, 0.0f}});
    SceneObject* wheel = SceneObject::Create("Wheel");
    wheel->GetTransform().SetPosition({-8.0f, 5.0f});
    std::vector<Vector2> rim;
    // Twelve corners exceed the eight that Box2D allows one polygon by default, so this outline
    // cannot be a single Box2D shape.
    for (int i = 0; i < 12; ++i) {
        const float a = Mathf::PI * 2.0f * static_cast<float>(i) / 12.0f;
        rim.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    wheel->AddComponent<PolygonCollider2D>()->SetPoints(rim);
    wheel->AddComponent<Rigidbody2D>();
    Steps(150);
    EXPECT_GT(wheel->GetTransform().Position().x, 0.0f);
    // On the flat the centre is 0.483 m up when a side lies down and 0.5 m when on a corner; the
    // tolerance covers both.
    EXPECT_NEAR(wheel->GetTransform().Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace tb::test
