/*
 * Builds a small physics scene in one pass: camera and sun, a table over a floor, a pyramid of
 * boxes, two idle balls and two thrown ones. Shown makes the visible object and Ball adds a
 * collider and a body to it, while ThrowLater holds a ball still until its delayed launch. Visible
 * meshes and colliders are sized separately, so a change to one needs the same change in the
 * other.
 */
#include "app/demos/PhysicsDemo.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace tamblo {

namespace {

using tb::Color;
using tb::Vector3;

std::shared_ptr<tb::Material> Lit(Color color, float gloss) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

tb::SceneObject* Shown(const char* name, std::shared_ptr<tb::Mesh> mesh,
                       std::shared_ptr<tb::Material> material, Vector3 position) {
    tb::SceneObject* o = tb::SceneObject::Create(name);
    o->GetTransform().SetPosition(position);
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

tb::Rigidbody* Ball(const char* name, float radius, Color color, Vector3 position, float mass) {
    tb::SceneObject* o =
        Shown(name, tb::ProceduralMesh::UvSphere(radius, 40, 20), Lit(color, 0.8f), position);
    // The same radius goes to the mesh and the collider, so the ball touches things where it
    // appears to.
    o->AddComponent<tb::SphereCollider>()->SetRadius(radius);
    auto* rb = o->AddComponent<tb::Rigidbody>();
    rb->SetMass(mass);
    // Smooths the drawn motion between physics steps.
    rb->SetInterpolation(tb::RigidbodyInterpolation::Interpolate);
    return rb;
}

// Sends a ball resting on the table's near edge at the pile after `delay` seconds of game time.
void ThrowLater(tb::Rigidbody* ball, float delay, Vector3 velocity) {
    // Kinematic until the throw, so neither gravity nor a bump can move the ball off its mark
    // while it waits.
    ball->SetIsKinematic(true);
    ball->CallLater("throw", delay, [ball, velocity] {
        // The body has to be dynamic again before it is given velocities to move by.
        ball->SetIsKinematic(false);
        ball->SetVelocity(velocity);
        // Spins the ball about the level axis across its path, in the direction it would roll: a
        // velocity of 11 along z gives 22 about x, and -10 along x gives 20 about z.
        ball->SetAngularVelocity({velocity.z * 2.0f, 0.0f, -velocity.x * 2.0f});
    });
}

}  // namespace

void BuildPhysicsDemo(tb::Scene&) {
    const Color sky(0.78f, 0.86f, 0.95f);
    tb::RenderSettings::ambient = Color(0.55f, 0.58f, 0.68f);
    tb::RenderSettings::groundAmbient = Color(0.42f, 0.36f, 0.34f);

    tb::SceneObject* eye = tb::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({5.5f, 5.0f, -9.0f});
    // Comes after SetPosition, because the direction is worked out from where the camera stands.
    eye->GetTransform().LookAt(Vector3(0.0f, 1.0f, 1.0f));
    auto* camera = eye->AddComponent<tb::Camera>();
    camera->SetFieldOfView(42);
    camera->SetBackgroundColor(sky);

    tb::SceneObject* sun = tb::SceneObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<tb::Light>();
    light->SetColor(Color(1.0f, 0.95f, 0.88f));
    light->SetIntensity(0.9f);
    light->SetShadows(true);
    light->SetShadowStrength(0.6f);

    // The table top: a thick slab whose upper face is at y = 0.
    auto felt = std::make_shared<tb::PhysicMaterial>();
    felt->name = "Felt";
    felt->dynamicFriction = 0.5f;
    felt->staticFriction = 0.7f;
    tb::SceneObject* table = Shown("Table", tb::ProceduralMesh::Box({14.0f, 0.4f, 10.0f}),
                                   Lit(Color(0.93f, 0.86f, 0.78f), 0.15f), {0.0f, -0.2f, 1.0f});
    auto* top = table->AddComponent<tb::BoxCollider>();
    // Matches the mesh above. Centred at y = -0.2 and 0.4 thick, the slab ends at y = 0, and it
    // reaches from z = -4 to z = 6.
    top->SetSize({14.0f, 0.4f, 10.0f});
    top->SetSharedMaterial(felt);

    // The room's floor far below catches what flies off the table.
    tb::SceneObject* floor = Shown("Floor", tb::ProceduralMesh::Plane(80.0f, 80.0f),
                                   Lit(Color(0.70f, 0.66f, 0.62f), 0.1f), {0.0f, -3.0f, 10.0f});
    // The collider sits on a child so that it can be lowered: a box 1 thick, centred 0.5 below the
    // plane, has its upper face level with the visible floor at y = -3.
    tb::SceneObject* ground = tb::SceneObject::Create("Ground", &floor->GetTransform());
    ground->GetTransform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<tb::BoxCollider>()->SetSize({80.0f, 1.0f, 80.0f});

    // A pyramid of 4 + 3 + 2 + 1 boxes, in four colours.
    const Color colours[] = {Color(1.0f, 0.56f, 0.64f), Color(0.48f, 0.86f, 0.74f), Color(0.45f, 0.68f, 1.0f),
                             Color(1.0f, 0.80f, 0.36f)};
    const float size = 0.7f;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            // Centres each row on x = 0 with gaps of 0.02 between boxes: row 0 stands at x =
            // -1.08, -0.36, 0.36 and 1.08 with y = 0.35, and the single top box is at x = 0, y =
            // 2.45. Rows touch vertically, so the pile starts at rest.
            const Vector3 at((i - (3 - row) * 0.5f) * (size + 0.02f), size * 0.5f + row * size, 2.0f);
            tb::SceneObject* box = Shown("Box", tb::ProceduralMesh::RoundedBox({size, size, size}, 0.08f, 4),
                                         Lit(colours[row], 0.45f), at);
            // The collider keeps sharp corners and flat faces; the 0.08 rounding is only in the
            // mesh.
            box->AddComponent<tb::BoxCollider>()->SetSize({size, size, size});
            box->AddComponent<tb::Rigidbody>()->SetInterpolation(tb::RigidbodyInterpolation::Interpolate);
        }
    }
    // Balls waiting beside the pyramid.
    Ball("Coral Ball", 0.35f, Color(1.0f, 0.62f, 0.40f), {-2.4f, 0.35f, 2.3f}, 0.6f);
    // Each ball's height equals its radius, so it starts just touching the table at y = 0.
    Ball("Lilac Ball", 0.3f, Color(0.74f, 0.62f, 1.0f), {2.3f, 0.3f, 1.6f}, 0.5f);

    // The throws: a heavy ball from the front, then a smaller one from the side.
    ThrowLater(Ball("Thrown Ball", 0.4f, Color(0.35f, 0.40f, 0.55f), {0.0f, 0.4f, -3.5f}, 6.0f), 1.0f,
               {0.0f, 4.5f, 11.0f});
    // At z = 2.4 with radius 0.3 it covers z from 2.1 to 2.7, which overlaps the back of the boxes
    // (1.65 to 2.35) and passes behind the Lilac Ball, whose far side is at z = 1.9.
    ThrowLater(Ball("Second Ball", 0.3f, Color(0.40f, 0.80f, 0.95f), {5.5f, 0.3f, 2.4f}, 1.5f), 3.5f,
               {-10.0f, 1.0f, 0.0f});
}

}  // namespace tamblo
