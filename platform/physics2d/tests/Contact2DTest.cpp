/*
 * Checks which contact callbacks the components on both sides of a contact receive, how often, and
 * with what data. ContactLog2D components count enters, stays and exits and keep the last enter,
 * while Steps() advances the world. The tests cover triggers, landings, hits shorter than a step,
 * objects destroyed or disabled while in contact, and layers that ignore each other. Exact counts
 * rest on the start positions, speeds and step length, so changing one of these means working out
 * the counts again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/detail/World2D.h"
#include "platform/physics2d/tests/Physics2DTestKit.h"

namespace tb::test {
namespace {

class Contact2DTest : public ::testing::Test, public Physics2DWorldTest {};

TEST_F(Contact2DTest, PassingThroughATriggerEntersOnceStaysEveryStepInsideAndExitsOnce) {
    SceneObject* gate = Box({0.0f, 0.0f}, {1.0f, 1.0f}, false, "Gate");
    gate->GetComponent<Collider2D>()->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<ContactLog2D>();
    // The odd 0.01 keeps the disc off the boundary: from −2.00 it would be at exactly −0.76 after
    // step 31, and rounding would decide the count.
    SceneObject* disc = Disc({-2.01f, 0.0f}, 0.25f, true);
    auto* rb = disc->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({2.0f, 0.0f});
    auto* discLog = disc->AddComponent<ContactLog2D>();
    // After step j the disc is at x = −2.01 + 0.04·j; Box2D rounds the gate by a 1 cm skin, so
    // they overlap while |x| < 0.5 + 0.01 + 0.25, for j = 32 … 69: 38 steps.
    Steps(120);
    for (const ContactLog2D* log : {gateLog, discLog}) {
        EXPECT_EQ(log->triggerEnter, 1);
        // The first of the 38 overlapping steps is reported as the enter, which leaves 37 stays.
        EXPECT_EQ(log->triggerStay, 37);
        EXPECT_EQ(log->triggerExit, 1);
        EXPECT_EQ(log->collisionEnter, 0);
    }
    EXPECT_EQ(gateLog->lastTriggerOther, disc->GetComponent<Collider2D>());
    EXPECT_GT(disc->GetTransform().Position().x, 2.5f);
}

TEST_F(Contact2DTest, LandingReportsTheIncomingSideAsTheGameExpects) {
    SceneObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog2D>();
    SceneObject* disc = Disc({0.0f, 1.25f}, 0.25f, true);
    auto* log = disc->AddComponent<ContactLog2D>();
    // The disc falls 1 m in about 0.45 s, or 23 steps, leaving some 17 steps of resting contact
    // for the stays.
    Steps(40);
    ASSERT_EQ(log->collisionEnter, 1);
    EXPECT_EQ(groundLog->collisionEnter, 1);
    EXPECT_GT(log->collisionStay, 5);
    const Collision2D& c = log->lastEnter;
    // Each side gets its own view: collider is the other party and otherCollider the receiver's
    // own. The normal points from the other party into the receiver, so it is up for the disc and
    // down for the ground.
    EXPECT_EQ(c.collider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(c.otherCollider, disc->GetComponent<Collider2D>());
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.otherRigidbody, disc->GetComponent<Rigidbody2D>());
    ASSERT_GT(c.ContactCount(), 0);
    EXPECT_EQ(c.GetContact(0).normal, Vector2::up());
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.03f);
    EXPECT_GT(c.GetContact(0).normalImpulse, 0.0f);
    // Other velocity minus own: 0 − (−4.43) is positive for a falling disc. Speed grows by 0.196
    // m/s a step, so the landing speed can miss the ideal one by about that much.
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2.0f * 9.81f), 0.3f);
    EXPECT_EQ(groundLog->lastEnter.GetContact(0).normal, Vector2::down());

    disc->GetTransform().SetPosition({0.0f, 5.0f});
    Steps(2);
    EXPECT_EQ(log->collisionExit, 1);
    EXPECT_EQ(groundLog->collisionExit, 1);
}

// A bullet that meets a wall and bounces clear of it within one step (the continuous solver takes
// such hits inside the step) is never touching when the step ends; its hit is still reported,
// as an enter with the contact as it was met and an exit, on both sides.
TEST_F(Contact2DTest, AHitThatBouncesClearWithinOneStepStillEntersAndExits) {
    SceneObject* wall = Box({1.0f, 0.0f}, {0.5f, 4.0f}, false, "Wall");
    auto bouncy = std::make_shared<PhysicsMaterial2D>();
    bouncy->bounciness = 1.0f;
    wall->GetComponent<Collider2D>()->SetSharedMaterial(bouncy);
    auto* wallLog = wall->AddComponent<ContactLog2D>();
    SceneObject* disc = Disc({0.45f, 0.0f}, 0.25f, true);
    auto* rb = disc->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetIsBullet(true);
    rb->SetVelocity({20.0f, 0.0f});
    auto* discLog = disc->AddComponent<ContactLog2D>();
    // The gap to the wall is 0.75 − 0.70 = 0.05 m and the disc covers 0.4 m a step, so it hits an
    // eighth of the way through.
    Steps(1);
    ASSERT_LT(rb->Velocity().x, 0.0f) << "bounced within the step";
    Steps(10);
    for (const ContactLog2D* log : {wallLog, discLog}) {
        EXPECT_EQ(log->collisionEnter, 1);
        EXPECT_EQ(log->collisionExit, 1);
        EXPECT_EQ(log->collisionStay, 0);
    }
    const Collision2D& hit = wallLog->lastEnter;
    EXPECT_EQ(hit.collider, disc->GetComponent<Collider2D>());
    ASSERT_EQ(hit.ContactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.x, 1.0f, 1e-4f) << "from the disc into the wall";
    EXPECT_NEAR(hit.GetContact(0).point.x, 0.75f, 0.02f);
    EXPECT_GT(hit.GetContact(0).normalImpulse, 0.0f);
    EXPECT_NEAR(hit.relativeVelocity.x, 20.0f, 0.01f) << "as it came in";
    EXPECT_NEAR(discLog->lastEnter.GetContact(0).normal.x, -1.0f, 1e-4f);
}

TEST_F(Contact2DTest, DestroyingYourOwnObjectInsideTheCallbackIsSafe) {
    Ground();
    for (int i = 0; i < 3; ++i) {
        SceneObject* d = Disc({2.0f * i, 0.5f + 0.2f * i}, 0.25f, true);
        // The callback runs later, inside Steps(), so d and i are captured by value. The discs
        // land at different steps and take different paths: destroy the object only, destroy its
        // body first, or disable its collider first.
        d->AddComponent<ContactLog2D>()->onCollisionEnter = [d, i](const Collision2D&) {
            if (i == 1) Destroy(d->GetComponent<Rigidbody2D>());
            if (i == 2) d->GetComponent<Collider2D>()->SetEnabled(false);
            Destroy(d);
        };
    }
    Steps(60);
    EXPECT_EQ(FindObject("Disc"), nullptr);
    EXPECT_EQ(Physics2DSystem::Find()->World().BodyCount(), 0u);
    // The one collider left is the ground's.
    EXPECT_EQ(Physics2DSystem::Find()->World().ColliderCount(), 1u);
}

TEST_F(Contact2DTest, DisabledColliderInsideATriggerGetsItsExit) {
    SceneObject* gate = Box({0.0f, 0.0f}, {2.0f, 2.0f}, false, "Gate");
    gate->GetComponent<Collider2D>()->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<ContactLog2D>();
    SceneObject* disc = Disc({0.0f, 0.0f}, 0.25f, true);
    disc->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    auto* discLog = disc->AddComponent<ContactLog2D>();
    Steps(5);
    ASSERT_EQ(gateLog->triggerEnter, 1);
    // The disc floats motionless at the gate's centre, so only the disabling can end the overlap.
    // The stays remain at 4: five steps, less the one that entered.
    disc->GetComponent<Collider2D>()->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(gateLog->triggerExit, 1);
    EXPECT_EQ(discLog->triggerExit, 1);
    EXPECT_EQ(gateLog->triggerStay, 4);
}

TEST_F(Contact2DTest, LayersThatIgnoreEachOtherPassThrough) {
    SceneObject* ground = Ground();
    ground->SetLayer(9);
    SceneObject* ghost = Disc({0.0f, 0.5f}, 0.25f, true, "Ghost");
    ghost->SetLayer(8);
    SceneObject* solid = Disc({3.0f, 0.5f}, 0.25f, true, "Solid");
    Physics2D::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the setting must hold for both orders.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Steps(40);
    EXPECT_LT(ghost->GetTransform().Position().y, -1.0f);
    EXPECT_NEAR(solid->GetTransform().Position().y, 0.25f, 0.02f);
    // The disc already rests on the ground here, so the layer change has to end an existing
    // contact, not just prevent new ones.
    solid->SetLayer(8);
    Steps(40);
    EXPECT_LT(solid->GetTransform().Position().y, -1.0f);
}

}  // namespace
}  // namespace tb::test
