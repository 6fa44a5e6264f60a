/*
 * Checks the ray, sphere-cast and overlap queries against a fixed row of shapes along the Z axis.
 * The fixture gives each shape its own layer, so a test can single one out by mask and compare
 * names and distances worked out from the layout. A table covers single raycasts; some of the
 * other tests move, disable or add colliders and then ask again. Where a test moves a shape of the
 * row, a sync or a step comes before the next query.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/testing/ParamName.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/tests/PhysicsTestKit.h"

namespace tb::test {
namespace {

// A row of shapes along +Z, each on its own layer (the layer is the shape's index + 8):
//   Ball     sphere r 0.5 at z 5        front at 4.5
//   Crate    box 1×1×1 at z 10          front at 9.5
//   Pill     capsule r 0.5 h 2 along Z at z 15, front at 14
//   Sheet    static triangle quad facing −Z at z 20
//   Rock     convex hull of a 1×1×1 cube at z 25, front at 24.5
//   Ghost    trigger box at z 30        front at 29.5
class QueryTest : public ::testing::Test, public PhysicsWorldTest {
protected:
    // The order of the Add calls matters: it sets each shape's index, and with it the layer
    // numbers that the table's masks and the LayerBit arguments count on.
    QueryTest() {
        Add(Ball({0, 0, 5}, 0.5f, false, "Ball"));
        Add(Box({0, 0, 10}, {1, 1, 1}, false, "Crate"));
        SceneObject* pill = SceneObject::Create("Pill");
        pill->GetTransform().SetPosition({0, 0, 15});
        auto* capsule = pill->AddComponent<CapsuleCollider>();
        capsule->SetDirection(2);
        Add(pill);
        SceneObject* sheet = SceneObject::Create("Sheet");
        sheet->GetTransform().SetPosition({0, 0, 20});
        auto quad = Mesh::Create("Quad");
        quad->SetVertices({{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}});
        // Both triangles run clockwise as seen from -Z, the side the quad faces, which is why a
        // ray along +Z expects the normal (0, 0, -1).
        quad->SetTriangles({0, 1, 2, 0, 2, 3});
        sheet->AddComponent<MeshCollider>()->SetSharedMesh(quad);
        Add(sheet);
        SceneObject* rock = SceneObject::Create("Rock");
        rock->GetTransform().SetPosition({0, 0, 25});
        auto cube = Mesh::Create("Cube");
        std::vector<Vector3> corners;
        // The three low bits of i choose the signs of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
        // The mesh gets no triangles, since the convex hull needs just the points.
        for (int i = 0; i < 8; ++i)
            corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
        cube->SetVertices(corners);
        auto* hull = rock->AddComponent<MeshCollider>();
        hull->SetConvex(true);
        hull->SetSharedMesh(cube);
        Add(rock);
        SceneObject* ghost = Box({0, 0, 30}, {1, 1, 1}, false, "Ghost");
        ghost->GetComponent<Collider>()->SetIsTrigger(true);
        Add(ghost);
    }

    void Add(SceneObject* o) {
        // The size is read before the push, so the first shape gets layer 8 and the sixth, Ghost,
        // layer 13.
        o->SetLayer(8 + static_cast<int>(shapes.size()));
        shapes.push_back(o);
    }
    static int LayerBit(int shape) { return 1 << (8 + shape); }
    static std::string NameOf(const RaycastHit& hit) {
        return hit.collider ? hit.collider->Owner().Name() : "";
    }

    std::vector<SceneObject*> shapes;
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
};

struct RayCase {
    const char* what;
    Vector3 origin;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // "" for no hit
    float distance;
};

// QueryTest already brings in ::testing::Test, so this adds the parameter interface alone;
// TestWithParam would bring a second Test base.
class RaycastTableTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTableTest, NearestHitRespectsMaskLengthAndTriggers) {
    const RayCase c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast(Ray(c.origin, {0, 0, 1}), c.maxDistance, hit, c.mask, c.triggers);
    EXPECT_EQ(found, std::string(c.expected) != "") << c.what;
    EXPECT_EQ(NameOf(hit), c.expected) << c.what;
    if (found) {
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-4f) << c.what;
        EXPECT_EQ(Vector2(hit.point), Vector2(c.origin)) << c.what;
        EXPECT_EQ(hit.normal, Vector3(0, 0, -1)) << c.what;
    }
}

constexpr int All = Physics::AllLayers;
constexpr QueryTriggerInteraction Global = QueryTriggerInteraction::UseGlobal;

// Masks 1 << 9 to 1 << 13 pick Crate to Ghost one at a time. A ray that starts inside the ball
// doesn't report the ball; it meets the Crate's front at 9.5 - 5 = 4.5. The ray at x = 3 misses
// the whole row, as the widest shape, Sheet, ends at x = 2.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTableTest,
    ::testing::Values(
        RayCase{"nearest of all", {0, 0, 0}, Mathf::Infinity, All, Global, "Ball", 4.5f},
        RayCase{"too short", {0, 0, 0}, 4.4f, All, Global, "", 0},
        RayCase{"just long enough", {0, 0, 0}, 4.6f, All, Global, "Ball", 4.5f},
        RayCase{"box", {0, 0, 0}, Mathf::Infinity, 1 << 9, Global, "Crate", 9.5f},
        RayCase{"capsule", {0, 0, 0}, Mathf::Infinity, 1 << 10, Global, "Pill", 14.0f},
        RayCase{"triangles", {0, 0, 0}, Mathf::Infinity, 1 << 11, Global, "Sheet", 20.0f},
        RayCase{"hull", {0, 0, 0}, Mathf::Infinity, 1 << 12, Global, "Rock", 24.5f},
        RayCase{"trigger", {0, 0, 0}, Mathf::Infinity, 1 << 13, Global, "Ghost", 29.5f},
        RayCase{
            "trigger ignored", {0, 0, 0}, Mathf::Infinity, 1 << 13, QueryTriggerInteraction::Ignore, "", 0},
        RayCase{"masked past the ball", {0, 0, 0}, Mathf::Infinity, All & ~(1 << 8), Global, "Crate", 9.5f},
        RayCase{"nothing on the mask", {0, 0, 0}, Mathf::Infinity, 1 << 3, Global, "", 0},
        RayCase{"from inside the ball", {0, 0, 5}, Mathf::Infinity, All, Global, "Crate", 4.5f},
        RayCase{"off to the side", {3, 0, 0}, Mathf::Infinity, All, Global, "", 0}),
    [](const auto& p) { return tb::test::ParamName(p.param.what); });

// The ray crosses Sheet on the diagonal its two triangles share, and Sheet must still appear one
// time.
TEST_F(QueryTest, RaycastAllListsEveryColliderOnceNearestFirst) {
    const std::vector<RaycastHit> hits = Physics::RaycastAll(forward);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(NameOf(h));
    EXPECT_EQ(names, (std::vector<std::string>{"Ball", "Crate", "Pill", "Sheet", "Rock", "Ghost"}));
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);

    const int ballRockGhost = LayerBit(0) | LayerBit(4) | LayerBit(5);
    // Within 26 m lie Ball at 4.5 and Rock at 24.5, but not Ghost at 29.5. The next query is long
    // enough for Ghost and loses it to the global trigger switch; an explicit Collide overrides
    // that switch.
    EXPECT_EQ(Physics::RaycastAll(forward, 26.0f, ballRockGhost).size(), 2u);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::RaycastAll(forward, 100.0f, ballRockGhost).size(), 2u);
    EXPECT_EQ(Physics::RaycastAll(forward, 100.0f, ballRockGhost, QueryTriggerInteraction::Collide).size(),
              3u);
}

TEST_F(QueryTest, HitsOnTrianglesNameTheTriangle) {
    RaycastHit hit;
    // The point (1, -1) lies below the diagonal from (-2, -2) to (2, 2), so it falls in {0, 2, 3},
    // the second triangle in the list.
    ASSERT_TRUE(Physics::Raycast(Ray({1, -1, 0}, {0, 0, 1}), Mathf::Infinity, hit, LayerBit(3)));
    EXPECT_EQ(hit.triangleIndex, 1);  // the lower right half of the quad
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), Mathf::Infinity, hit, LayerBit(0)));
    EXPECT_EQ(hit.triangleIndex, -1);
}

TEST_F(QueryTest, MovingAStaticColliderMovesWhatQueriesFind) {
    shapes[0]->GetTransform().SetPosition({0, 0, 2});
    RaycastHit hit;
    // Makes the moved transform visible to queries without a simulation step; the ball's front is
    // then at 2 - 0.5 = 1.5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(forward, Mathf::Infinity, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    shapes[0]->GetTransform().SetPosition({0, 0, -2});
    Steps(1);
    ASSERT_TRUE(Physics::Raycast(forward, Mathf::Infinity, hit));
    EXPECT_EQ(NameOf(hit), "Crate");
}

TEST_F(QueryTest, HitOnAChildColliderNamesTheBodyAndItsTransform) {
    SceneObject* cart = SceneObject::Create("Cart");
    cart->GetTransform().SetPosition({10, 0, 0});
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    SceneObject* wheel = Ball({10, 0, 4}, 0.5f, false, "Wheel");
    // Reparenting like this has to keep the wheel's world position: were {10, 0, 4} taken as local
    // to the cart, the wheel would land at x = 20 and the ray would miss it.
    wheel->GetTransform().SetParent(&cart->GetTransform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({10, 0, 0}, {0, 0, 1}), Mathf::Infinity, hit));
    EXPECT_EQ(NameOf(hit), "Wheel");
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.transform, &cart->GetTransform());
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
}

TEST_F(QueryTest, SphereCastAndOverlapSphere) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(forward, 0.25f, hit));
    EXPECT_EQ(NameOf(hit), "Ball");
    // The distance is how far the sphere's centre travels until the surfaces touch, 4.25, while
    // the hit point lies on the ball itself at 4.5.
    EXPECT_NEAR(hit.distance, 5.0f - 0.5f - 0.25f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->Owner().Name());
        // Sorting keeps the comparisons independent of the order in which the query returns
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    using Names = std::vector<std::string>;
    // The centre is 2 m from both the ball's back at 5.5 and the crate's front at 9.5, so a radius
    // of 2.05 reaches both and 1.9 reaches neither.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.05f)), (Names{"Ball", "Crate"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 1.9f)), Names{});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 10}, 0.1f)), Names{"Crate"});  // inside counts
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.05f, LayerBit(1))), Names{"Crate"});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 30}, 0.1f, All, QueryTriggerInteraction::Ignore)), Names{});
}

TEST_F(QueryTest, DisabledCollidersAreNotFound) {
    shapes[0]->GetComponent<Collider>()->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, Mathf::Infinity, hit));
    EXPECT_EQ(NameOf(hit), "Crate");
    // While disabled, the collider reports bounds of zero size; switching it back on makes it
    // findable again with no step in between.
    EXPECT_EQ(shapes[0]->GetComponent<Collider>()->Bounds().Size(), Vector3::zero());
    shapes[0]->GetComponent<Collider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(forward, Mathf::Infinity, hit));
    EXPECT_EQ(NameOf(hit), "Ball");
}

}  // namespace
}  // namespace tb::test
