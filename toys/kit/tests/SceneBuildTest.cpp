/*
 * Checks the builder calls that assemble scene objects in code, and a UI counter. The first test
 * chains calls on Obj inside the function given to Load, then finds the results by path and
 * compares transforms, colliders, sound settings and components, ending with two raycasts. The
 * second drives a counter to both ends of int and reads back its value and label.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyCounter.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

class Rusty : public tb::Component {
public:
    float rust = 0.0f;
};

TEST(SceneBuild, TheWordsMakeOrdinaryObjectsWithCollidersFittedToTheirMeshes) {
    ToySceneHarness toy;
    toy.Load("build", [](tb::Scene&) {
        Obj board("Board");
        board.AtWorld({0.0f, 0.0f, 5.0f});
        // A 2 × 1 × 0.5 slab whose box collider must be as wide as it is, not a unit cube.
        auto* rusty = Obj("Nail", board)
                          .At({1.0f, 0.0f, 0.0f})
                          .Euler({0.0f, 90.0f, 0.0f})
                          .Scale(2.0f)
                          .Layer(8)
                          .Tag("Item")
                          .Mesh(tb::ProceduralMesh::Box({2.0f, 1.0f, 0.5f}), tb::Material::Create("Standard"))
                          .Box()
                          .Sound(nullptr, {.loop = true, .volume = 0.4f})
                          .With<Rusty>([](Rusty& r) { r.rust = 0.5f; })
                          .Add<Rusty>();
        // With hands back the builder so the chain can go on, while Add returns the new component,
        // so this sets the second Rusty and leaves the first at 0.5.
        rusty->rust = 1.0f;
        // No radius is given for the sphere collider; it has to come from the mesh, 0.7.
        Obj("Ball", board)
            .At({-2.0f, 0.0f, 0.0f})
            .Mesh(tb::ProceduralMesh::UvSphere(0.7f, 12, 6), nullptr)
            .Sphere()
            .Body(3.0f);
    });

    tb::SceneObject* nail = tb::FindObject("Board/Nail");
    ASSERT_NE(nail, nullptr);
    EXPECT_EQ(nail->Layer(), 8);
    EXPECT_TRUE(nail->CompareTag("Item"));
    EXPECT_EQ(nail->GetTransform().Position(), tb::Vector3(1.0f, 0.0f, 5.0f));
    EXPECT_EQ(nail->GetTransform().LocalScale(), tb::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_NEAR(nail->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    // Size is in the mesh's own units, so the object's scale of 2 is not part of it.
    EXPECT_EQ(nail->GetComponent<tb::BoxCollider>()->Size(), tb::Vector3(2.0f, 1.0f, 0.5f));
    const tb::AudioSource* source = nail->GetComponent<tb::AudioSource>();
    EXPECT_TRUE(source->Loop());
    // The options above leave this unset, so it checks the builder's default.
    EXPECT_FALSE(source->PlayOnAwake());
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    ASSERT_EQ(nail->GetComponents<Rusty>().size(), 2u);
    EXPECT_EQ(nail->GetComponents<Rusty>()[0]->rust, 0.5f);
    EXPECT_EQ(nail->GetComponents<Rusty>()[1]->rust, 1.0f);
    const tb::SceneObject* ball = tb::FindObject("Board/Ball");
    EXPECT_FLOAT_EQ(ball->GetComponent<tb::SphereCollider>()->Radius(), 0.7f);
    EXPECT_EQ(ball->GetComponent<tb::Rigidbody>()->Mass(), 3.0f);

    // Turned 90° and doubled, the slab reaches 1 along world z from its centre: a ray there hits.
    tb::RaycastHit hit;
    // The slab's length of 2 is doubled to 4 and turned onto z, so it spans z 3 to 7 around its
    // centre at 5: 5.9 is inside, 7.1 outside. The mask 1 << 8 picks the nail's layer 8.
    EXPECT_TRUE(tb::Physics::Raycast({1.0f, 10.0f, 5.9f}, tb::Vector3::down(), hit, 20.0f, 1 << 8));
    EXPECT_FALSE(tb::Physics::Raycast({1.0f, 10.0f, 7.1f}, tb::Vector3::down(), hit, 20.0f, 1 << 8));
}

TEST(SceneBuild, ACounterShowsItsValueFromTheFirstFrameAndSaturates) {
    ToySceneHarness toy;
    toy.Load("counter", [](tb::Scene&) {
        tb::Canvas* canvas = ToyUi::MakeCanvas("Canvas");
        ToyCounter* counter =
            ToyUi::Counter("Pairs", &canvas->GetTransform(), {0, 600}, {600, 120}, "Pairs: ");
        counter->Set(4);
    });
    ToyCounter* counter = tb::FindObject("Canvas/Pairs")->GetComponent<ToyCounter>();
    const tb::Text* label = tb::FindObject("Canvas/Pairs")->GetComponent<tb::Text>();
    EXPECT_EQ(label->GetText(), "Pairs: 4");
    EXPECT_FALSE(label->RaycastTarget());
    counter->Add();
    EXPECT_EQ(label->GetText(), "Pairs: 5");
    // One below the top, so a plain int sum with 5 would overflow, which is undefined; the counter
    // has to stop at INT_MAX instead.
    counter->Set(INT_MAX - 1);
    counter->Add(5);
    EXPECT_EQ(counter->Value(), INT_MAX);
    // The same at the low end, reached by adding a negative number.
    counter->Set(INT_MIN + 1);
    counter->Add(-5);
    EXPECT_EQ(counter->Value(), INT_MIN);
    EXPECT_EQ(label->GetText(), "Pairs: " + std::to_string(INT_MIN));
}

}  // namespace
}  // namespace toykit
