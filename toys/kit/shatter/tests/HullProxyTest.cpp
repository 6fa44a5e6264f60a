/*
 * Tests the hull proxy at two levels. The first test calls HullProxyMesh directly and compares its
 * reach with the source mesh's. The second builds a scene, shatters a breakable plate and checks
 * which colliders ended up with a proxy, including a non-convex one that must be left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/MeshCollider.h"
#include "toys/kit/shatter/Breakable.h"
#include "toys/kit/shatter/HullProxy.h"
#include "toys/kit/shatter/ShatterToolASMR.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

using tb::Vector3;

// The furthest reach of the points along `d`. Two point sets with equal results in a direction
// touch the same plane there.
float Support(const std::vector<Vector3>& points, Vector3 d) {
    float best = -std::numeric_limits<float>::max();
    for (const Vector3& p : points) best = std::max(best, Vector3::Dot(p, d));
    return best;
}

// Seven profile points turned in 28 steps give far more than 26 vertices, so the proxy has
// something to leave out.
std::shared_ptr<tb::Mesh> Plate() {
    const std::vector<tb::Vector2> profile = {{0.0f, 0.0f},     {0.11f, 0.0f},   {0.2f, 0.035f},
                                              {0.285f, 0.066f}, {0.28f, 0.073f}, {0.19f, 0.044f},
                                              {0.0f, 0.028f}};
    return tb::ProceduralMesh::Lathe(profile, 28);
}

// The proxy keeps the mesh's reach in every one of its directions, with its own points, each once.
TEST(HullProxy, KeepsTheMeshsReachWithAFewOfItsPoints) {
    for (const auto& mesh :
         {Plate(), tb::ProceduralMesh::Box(), tb::ProceduralMesh::UvSphere(0.5f, 24, 12)}) {
        const std::vector<Vector3>& from = mesh->Vertices();
        const std::shared_ptr<tb::Mesh> made = toykit::HullProxyMesh(*mesh);
        const std::vector<Vector3>& proxy = made->Vertices();
        ASSERT_FALSE(proxy.empty());
        EXPECT_LE(proxy.size(), 26u);
        for (size_t i = 0; i < proxy.size(); ++i) {
            EXPECT_NE(std::find(from.begin(), from.end(), proxy[i]), from.end());
            // Compares positions, not indices, so it also catches two mesh vertices that share one
            // place.
            for (size_t j = 0; j < i; ++j) EXPECT_NE(proxy[i], proxy[j]);
        }
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) {
                    // The loop includes (0, 0, 0), where both sides are 0 and the check passes
                    // trivially; the other 26 are the proxy's own directions.
                    const Vector3 d(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                    EXPECT_FLOAT_EQ(Support(proxy, d), Support(from, d)) << x << y << z;
                }
    }
    // A box has eight corners.
    EXPECT_EQ(toykit::HullProxyMesh(*tb::ProceduralMesh::Box())->Vertices().size(), 8u);
    // A mesh without vertices gives an empty proxy.
    EXPECT_TRUE(toykit::HullProxyMesh(*tb::Mesh::Create("empty"))->Vertices().empty());
}

// A breakable's pieces collide by the proxy; the prop keeps its exact hull, which touch rays pick
// it by (the shredder's tour pressed beside a duck's proxy); a mesh collider that is not convex
// keeps its mesh.
TEST(HullProxy, PiecesCollideByTheProxyAndThePropByItsHull) {
    toykit::ToySceneHarness toy{{.managers = false}};
    toy.Load("HullProxyTest", [](tb::Scene&) {
        toykit::BreakableOptions o;
        o.kinematic = true;
        toykit::MakeBreakable("Plate", Plate(), o);
        tb::SceneObject* solid = tb::SceneObject::Create("Solid");
        solid->AddComponent<tb::MeshCollider>()->SetSharedMesh(Plate());
        // Added by hand to a collider never set convex, so Apply runs here and has to return
        // early.
        solid->AddComponent<toykit::HullProxy>();
    });
    // Lets Awake and Start run, the two places where a proxy would be put in.
    toy.Step(1);
    auto proxied = [](const tb::SceneObject& o) {
        const auto* c = o.GetComponent<tb::MeshCollider>();
        // The proxy is recognised by its lack of triangles, the same sign Apply goes by.
        return c && c->SharedMesh() && c->SharedMesh()->Triangles().empty() &&
               c->SharedMesh()->Vertices().size() <= 26u;
    };
    EXPECT_FALSE(proxied(*tb::FindObject("Plate")));
    EXPECT_FALSE(proxied(*tb::FindObject("Solid")));

    tb::FindObject("Plate")->SendMessage("Shatter", Vector3(0.02f, 0.03f, 0.01f));
    toy.Step(2);
    int pieces = 0;
    for (ShatterToolASMR* t : tb::FindObjectsOfType<ShatterToolASMR>()) {
        // The original can still be found while it waits to be destroyed, and its collider has
        // already let go of its mesh, so it would fail the check.
        if (t->Owner().IsDestroyPending()) continue;
        ++pieces;
        EXPECT_TRUE(proxied(t->Owner()));
    }
    // Without this the test would pass with no pieces at all, since the loop would check nothing.
    EXPECT_GE(pieces, 2);
}

}  // namespace
