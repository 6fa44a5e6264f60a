/*
 * Gives the physics tests a small engine to run in and a component that records what the physics
 * reports. A test fixture derives from PhysicsWorldTest next to the gtest base, builds floors,
 * balls and boxes, attaches a ContactLog where it wants to listen, and calls Steps to let time
 * pass. The counters are then read between steps, or a hook in the log acts from inside the
 * callback.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace tb::test {

// An engine whose frames are one fixed step long (0.02 s), so a frame is a physics step.
class PhysicsWorldTest {
public:
    static EngineOptions OneStepFrames() {
        EngineOptions o;
        o.frameDelta = 0.02;
        return o;
    }

    // This runs before the constructors of derived fixtures, some of which already add colliders.
    explicit PhysicsWorldTest(EngineOptions options = OneStepFrames()) : engine(options) {
        PhysicsSystem::Install(engine);
    }

    // Runs whole engine frames, not the physics alone, so mouse input and deferred destroys are
    // handled as well.
    void Steps(int n) { engine.RunFrames(n); }
    float Now() const { return static_cast<float>(engine.Clock().fixedTime); }

    // A static slab whose top face is at y = top.
    SceneObject* Floor(float top = 0.0f, std::string name = "Floor") {
        SceneObject* o = SceneObject::Create(std::move(name));
        // The slab is 1 m thick and centred on its object, so top = 0 puts the centre at y = −0.5.
        o->GetTransform().SetPosition({0.0f, top - 0.5f, 0.0f});
        o->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        return o;
    }

    SceneObject* Ball(Vector3 position, float radius, bool dynamic, std::string name = "Ball") {
        SceneObject* o = SceneObject::Create(std::move(name));
        o->GetTransform().SetPosition(position);
        o->AddComponent<SphereCollider>()->SetRadius(radius);
        if (dynamic) o->AddComponent<Rigidbody>();
        return o;
    }

    // The size is the full edge length: a 1 m box at z = 10 has its front face at 9.5.
    SceneObject* Box(Vector3 position, Vector3 size, bool dynamic, std::string name = "Box") {
        SceneObject* o = SceneObject::Create(std::move(name));
        o->GetTransform().SetPosition(position);
        o->AddComponent<BoxCollider>()->SetSize(size);
        if (dynamic) o->AddComponent<Rigidbody>();
        return o;
    }

    Engine engine;
};

// Counts every physics notification its object receives, and remembers the last of each kind.
class ContactLog : public Component {
public:
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    // Negative until the first collision enter; later enters leave it alone.
    float firstEnterTime = -1.0f;
    Collision lastEnter;
    Ref<Collider> lastTriggerOther;
    std::function<void(const Collision&)> onCollisionEnter;
    std::function<void(Collider&)> onTriggerEnter;

    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnter;
        if (firstEnterTime < 0.0f) firstEnterTime = Time::fixedTime();
        lastEnter = c;
        // The hook runs last, so the count and lastEnter are already set when it destroys or
        // disables something.
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(const Collision&) override { ++collisionStay; }
    void OnCollisionExit(const Collision&) override { ++collisionExit; }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnter;
        lastTriggerOther = &other;
        if (onTriggerEnter) onTriggerEnter(other);
    }
    // The step that enters counts as no stay: 37 overlapping steps give 36 stays.
    void OnTriggerStay(Collider& other) override {
        ++triggerStay;
        lastTriggerOther = &other;
    }
    void OnTriggerExit(Collider& other) override {
        ++triggerExit;
        lastTriggerOther = &other;
    }
};

}  // namespace tb::test
