/*
 * Supplies the 2D physics tests with an engine, ready-made objects and a recorder for contact
 * callbacks. A test fixture derives from Physics2DWorldTest, whose constructor builds the engine
 * and installs the physics system before the derived constructor or the test body creates objects.
 * Steps then advances the scene, and a ContactLog2D added to an object gathers what happened to
 * it. Its counts are never reset, so they cover the whole test.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Physics2DSystem.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace tb::test {

// An engine whose frames are one fixed step long (0.02 s), so a frame is a physics step.
class Physics2DWorldTest {
public:
    static EngineOptions OneStepFrames() {
        EngineOptions o;
        o.frameDelta = 0.02;
        return o;
    }

    Physics2DWorldTest() : engine(OneStepFrames()) { Physics2DSystem::Install(engine); }

    void Steps(int n) { engine.RunFrames(n); }

    // A static slab whose top edge is at y = top.
    SceneObject* Ground(float top = 0.0f, std::string name = "Ground") {
        SceneObject* o = SceneObject::Create(std::move(name));
        // SetSize below makes the slab 1 high around its centre, so the centre sits 0.5 under the
        // top: top = 0 gives a slab from y = -1 to 0, reaching from x = -20 to 20.
        o->GetTransform().SetPosition({0.0f, top - 0.5f, 0.0f});
        o->AddComponent<BoxCollider2D>()->SetSize({40.0f, 1.0f});
        return o;
    }

    SceneObject* Disc(Vector2 position, float radius, bool dynamic, std::string name = "Disc") {
        SceneObject* o = SceneObject::Create(std::move(name));
        o->GetTransform().SetPosition(position);
        o->AddComponent<CircleCollider2D>()->SetRadius(radius);
        // Without a Rigidbody2D the collider stays static; a test that needs a kinematic body
        // changes the type afterwards.
        if (dynamic) o->AddComponent<Rigidbody2D>();
        return o;
    }

    SceneObject* Box(Vector2 position, Vector2 size, bool dynamic, std::string name = "Box") {
        SceneObject* o = SceneObject::Create(std::move(name));
        o->GetTransform().SetPosition(position);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        if (dynamic) o->AddComponent<Rigidbody2D>();
        return o;
    }

    Engine engine;
};

// Counts every 2D notification its object receives and keeps the last collision's details.
class ContactLog2D : public Component {
public:
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    // Negative means that no collision has begun yet; only the first one sets it.
    float firstEnterTime = -1.0f;
    Collision2D lastEnter;
    Ref<Collider2D> lastTriggerOther;
    std::function<void(const Collision2D&)> onCollisionEnter;

    void OnCollisionEnter2D(const Collision2D& c) override {
        ++collisionEnter;
        if (firstEnterTime < 0.0f) firstEnterTime = Time::fixedTime();
        // The copy lets a test read the details after the callback has returned.
        lastEnter = c;
        // Runs last, so the count and details are already stored if the hook destroys this object.
        // The test is needed because calling an empty std::function throws.
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++collisionStay; }
    void OnCollisionExit2D(const Collision2D&) override { ++collisionExit; }
    void OnTriggerEnter2D(Collider2D& other) override {
        ++triggerEnter;
        lastTriggerOther = &other;
    }
    void OnTriggerStay2D(Collider2D&) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D& other) override {
        ++triggerExit;
        lastTriggerOther = &other;
    }
};

}  // namespace tb::test
