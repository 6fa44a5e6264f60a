#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/testing/ParamName.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/tests/PhysicsTestKit.h"

namespace tb::test {
namespace {

class ContactTest : public ::testing::Test, public PhysicsWorldTest {
protected:
    // A static trigger box 1 m wide at the origin and a ball of radius 0.25 gliding through it
    // along +X at 2 m/s from x = −2, without gravity.
    void SetUpPassage() {
        trigger = Box({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, false, "Gate");
        trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
        triggerLog = trigger->AddComponent<ContactLog>();
        ball = Ball({-2.0f, 0.0f, 0.0f}, 0.25f, true);
        ballRb = ball->GetComponent<Rigidbody>();
        ballRb->SetUseGravity(false);
        ballRb->SetVelocity({2.0f, 0.0f, 0.0f});
        ballLog = ball->AddComponent<ContactLog>();
    }

    SceneObject* trigger = nullptr;
    SceneObject* ball = nullptr;
    Rigidbody* ballRb = nullptr;
    ContactLog* triggerLog = nullptr;
    ContactLog* ballLog = nullptr;
};

TEST_F(ContactTest, PassingThroughATriggerEntersOnceStaysEveryStepInsideAndExitsOnce) {
    SetUpPassage();
    // After step j the ball is at x = −2 + 0.04·j and overlaps the gate while |x| < 0.5 + 0.25,
    // which holds for j = 32 … 68: 37 steps in all.
    const int inside = 37;
    Steps(120);
    for (const ContactLog* log : {triggerLog, ballLog}) {
        EXPECT_EQ(log->triggerEnter, 1);
        EXPECT_EQ(log->triggerStay, inside - 1);
        EXPECT_EQ(log->triggerExit, 1);
        EXPECT_EQ(log->collisionEnter, 0);
    }
    EXPECT_EQ(triggerLog->lastTriggerOther, ball->GetComponent<Collider>());
    EXPECT_EQ(ballLog->lastTriggerOther, trigger->GetComponent<Collider>());
    EXPECT_GT(ball->GetTransform().Position().x, 2.5f);  // a trigger pushes nothing
}

TEST_F(ContactTest, BallLandingOnTheFloorReportsTheOtherSideAndHowTheyMet) {
    SceneObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    SceneObject* b = Ball({0.0f, 1.25f, 0.0f}, 0.25f, true);
    auto* log = b->AddComponent<ContactLog>();
    Steps(40);
    ASSERT_EQ(log->collisionEnter, 1);
    EXPECT_EQ(floorLog->collisionEnter, 1);
    EXPECT_GT(log->collisionStay, 10);
    const Collision& c = log->lastEnter;
    EXPECT_EQ(c.collider, floor->GetComponent<Collider>());
    EXPECT_EQ(c.gameObject, floor);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GT(c.ContactCount(), 0);
    EXPECT_EQ(c.GetContact(0).normal, Vector3::up());
    EXPECT_EQ(c.GetContact(0).thisCollider, b->GetComponent<Collider>());
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.02f);
    // It fell 1 m: about 4.4 m/s, seen from the ball as the floor coming up.
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2.0f * 9.81f), 0.25f);
    EXPECT_GT(c.impulse.y, 0.0f);
    EXPECT_LT(floorLog->lastEnter.impulse.y, 0.0f);
    EXPECT_EQ(floorLog->lastEnter.rigidbody, b->GetComponent<Rigidbody>());

    b->GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(log->collisionExit, 1);
    EXPECT_EQ(floorLog->collisionExit, 1);
}

TEST_F(ContactTest, DestroyingYourOwnObjectInsideTheCallbackIsSafe) {
    Floor();
    for (int i = 0; i < 3; ++i) {
        SceneObject* b = Ball({2.0f * i, 0.5f + 0.2f * i, 0.0f}, 0.25f, true);
        auto* log = b->AddComponent<ContactLog>();
        // The second also throws its body away, the third disables its collider first.
        log->onCollisionEnter = [b, i](const Collision&) {
            if (i == 1) Destroy(b->GetComponent<Rigidbody>());
            if (i == 2) b->GetComponent<Collider>()->SetEnabled(false);
            Destroy(b);
        };
    }
    const uint64_t before = LiveObjectCount();
    Steps(60);
    EXPECT_EQ(FindObject("Ball"), nullptr);
    EXPECT_LT(LiveObjectCount(), before);
    EXPECT_EQ(PhysicsSystem::Find()->World().BodyCount(), 0u);
}

TEST_F(ContactTest, DestroyingTheOtherSideInsideTheCallbackStopsItsNotifications) {
    SceneObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    SceneObject* b = Ball({0.0f, 0.3f, 0.0f}, 0.25f, true);
    auto* log = b->AddComponent<ContactLog>();
    floorLog->onCollisionEnter = [](const Collision& c) { Destroy(c.gameObject.Get()); };
    Steps(20);
    EXPECT_EQ(floorLog->collisionEnter, 1);
    EXPECT_EQ(floorLog->collisionStay, 0);
    EXPECT_EQ(floorLog->collisionExit, 0);  // the ball is gone, so there is nothing to hand over
    EXPECT_EQ(FindObject("Ball"), nullptr);
    (void)log;
}

enum class Removal { DisableCollider, DeactivateObject, DestroyCollider, DestroyObject };

const char* RemovalName(Removal removal) {
    constexpr const char* kNames[] = {"DisableCollider", "DeactivateObject", "DestroyCollider",
                                      "DestroyObject"};
    return kNames[static_cast<int>(removal)];
}

struct RemovalCase {
    Removal removal;
    int ballExits;     // the ball's object hears that it left the gate
    int triggerExits;  // the gate hears that the ball left
    int laterStays;    // a destroy waits for the end of the frame, whose step still sees the ball
};

class RemovalTest : public ::testing::TestWithParam<RemovalCase>, public PhysicsWorldTest {};

TEST_P(RemovalTest, ColliderTakenAwayInsideATriggerGetsItsExit) {
    SceneObject* gate = Box({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, false, "Gate");
    gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<ContactLog>();
    SceneObject* b = Ball({0.0f, 0.0f, 0.0f}, 0.25f, true);
    b->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto* ballLog = b->AddComponent<ContactLog>();
    Steps(5);
    ASSERT_EQ(gateLog->triggerEnter, 1);
    ASSERT_EQ(ballLog->triggerEnter, 1);
    Collider* ballCollider = b->GetComponent<Collider>();
    switch (GetParam().removal) {
        case Removal::DisableCollider:
            ballCollider->SetEnabled(false);
            break;
        case Removal::DeactivateObject:
            b->SetActive(false);
            break;
        case Removal::DestroyCollider:
            Destroy(ballCollider);
            break;
        case Removal::DestroyObject:
            Destroy(b);
            break;
    }
    Steps(3);
    EXPECT_EQ(gateLog->triggerExit, GetParam().triggerExits);
    if (GetParam().removal != Removal::DestroyObject) {
        EXPECT_EQ(ballLog->triggerExit, GetParam().ballExits);
    }
    EXPECT_EQ(gateLog->triggerStay, 4 + GetParam().laterStays);
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovalTest,
                         ::testing::Values(RemovalCase{Removal::DisableCollider, 1, 1, 0},
                                           RemovalCase{Removal::DeactivateObject, 0, 1, 0},
                                           RemovalCase{Removal::DestroyCollider, 1, 0, 1},
                                           RemovalCase{Removal::DestroyObject, 0, 0, 1}),
                         [](const auto& p) { return tb::test::ParamName(RemovalName(p.param.removal)); });

TEST_F(ContactTest, LayersThatIgnoreEachOtherPassThroughAndStaySilent) {
    SceneObject* floor = Floor();
    floor->SetLayer(9);
    auto* floorLog = floor->AddComponent<ContactLog>();
    SceneObject* ghost = Ball({0.0f, 0.5f, 0.0f}, 0.25f, true, "Ghost");
    ghost->SetLayer(8);
    SceneObject* solid = Ball({3.0f, 0.5f, 0.0f}, 0.25f, true, "Solid");
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Steps(40);
    EXPECT_LT(ghost->GetTransform().Position().y, -1.0f);
    EXPECT_NEAR(solid->GetTransform().Position().y, 0.25f, 0.01f);
    EXPECT_EQ(floorLog->collisionEnter, 1);

    // Moving an object onto an ignoring layer drops its contacts.
    Physics::IgnoreLayerCollision(8, 9, false);
    solid->SetLayer(8);
    Physics::IgnoreLayerCollision(8, 9, true);
    Steps(40);
    EXPECT_LT(solid->GetTransform().Position().y, -1.0f);
    EXPECT_EQ(floorLog->collisionExit, 1);
}

TEST_F(ContactTest, SceneLoadTakesEveryBodyAndColliderAway) {
    ContactLog* survivorLog = nullptr;
    engine.Scenes().Register(-1, "Pile", [this](Scene&) {
        Floor();
        for (int i = 0; i < 5; ++i)
            Box({0.0f, 0.5f + 1.1f * i, 0.0f}, {1, 1, 1}, true)->AddComponent<ContactLog>();
    });
    engine.Scenes().Register(-1, "Empty", [](Scene&) {});
    // A ball kept across loads rests on the pile's floor when the pile goes.
    SceneObject* survivor = Ball({3.0f, 0.25f, 0.0f}, 0.25f, true, "Survivor");
    Scenes::DontDestroyOnLoad(survivor);
    survivorLog = survivor->AddComponent<ContactLog>();
    engine.Scenes().LoadScene("Pile");
    Steps(60);
    ASSERT_EQ(survivorLog->collisionEnter, 1);
    detail::PhysicsWorld& world = PhysicsSystem::Find()->World();
    EXPECT_EQ(world.BodyCount(), 6u);
    engine.Scenes().LoadScene("Empty");
    Steps(30);
    EXPECT_EQ(world.BodyCount(), 1u);
    EXPECT_EQ(world.ColliderCount(), 1u);
    EXPECT_EQ(survivorLog->collisionExit, 0);  // the floor is gone, so there is nothing to hand over
    EXPECT_LT(survivor->GetTransform().Position().y, -1.0f);  // and nothing left it asleep in mid-air
}

TEST_F(ContactTest, KinematicAndStaticNeverTouchButTurningDynamicKeepsTheContact) {
    SceneObject* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    SceneObject* b = Ball({0.0f, 0.25f, 0.0f}, 0.25f, true);
    auto* rb = b->GetComponent<Rigidbody>();
    Steps(10);
    ASSERT_EQ(floorLog->collisionEnter, 1);
    rb->SetIsKinematic(true);
    Steps(5);
    EXPECT_EQ(floorLog->collisionExit, 1);
    rb->SetIsKinematic(false);
    Steps(30);
    EXPECT_EQ(floorLog->collisionEnter, 2);
    EXPECT_NEAR(b->GetTransform().Position().y, 0.25f, 0.01f);  // it did not sink into the floor
}

// Every contact Bullet holds names two objects still in the world: a contact naming one that has
// left points at freed memory, which the next step's islands and the next removal's wake-up read.
bool EveryContactNamesObjectsInTheWorld() {
    btDiscreteDynamicsWorld& world = PhysicsSystem::Find()->World().Bt();
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    btDispatcher* dispatcher = world.getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        for (const btCollisionObject* o : {m->getBody0(), m->getBody1()}) {
            if (objects.findLinearSearch(const_cast<btCollisionObject*>(o)) == objects.size()) return false;
        }
    }
    return true;
}

TEST_F(ContactTest, ABodyTakenAwayRightAfterAFastBallsSweptHitLeavesNoContactBehind) {
    // A fast ball's swept contacts are made a step ahead; whichever step the box goes at, what it
    // leaves behind must name nothing gone.
    bool hit = false;
    for (int frames = 1; frames <= 8; ++frames) {
        SCOPED_TRACE(frames);
        SceneObject* box = Box({0.0f, 0.0f, 0.0f}, {0.4f, 1.0f, 1.0f}, true, "Box");
        box->GetComponent<Rigidbody>()->SetUseGravity(false);
        auto* boxLog = box->AddComponent<ContactLog>();
        SceneObject* ball = Ball({-3.0f, 0.0f, 0.0f}, 0.1f, true);
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
        rb->SetVelocity({40.0f, 0.0f, 0.0f});
        Steps(frames);
        hit = hit || boxLog->collisionEnter > 0;
        Destroy(box);
        Steps(1);
        EXPECT_TRUE(EveryContactNamesObjectsInTheWorld());
        Destroy(ball);
        Steps(1);
        EXPECT_TRUE(EveryContactNamesObjectsInTheWorld());
    }
    EXPECT_TRUE(hit);  // the ball did reach the box in the runs that waited long enough
}

}  // namespace
}  // namespace tb::test
