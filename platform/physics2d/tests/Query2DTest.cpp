/*
 * Builds a fixed row of five colliders and checks what rays, point and circle overlaps, and bounds
 * report about it. The fixture gives each shape its own layer, so a test can aim a query at one
 * shape through its mask and then compare the owner's name or the collider pointer. Ray cases run
 * from a table, while tests that flip query switches or move a shape are written out singly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/testing/ParamName.h"
#include "platform/physics2d/tests/Physics2DTestKit.h"

namespace tb::test {
namespace {

// Mask for the shape at this index in the row: Bit(2) is 1 << 10, which selects the L alone.
constexpr int Bit(int shape) {
    return 1 << (8 + shape);
}

// A row of shapes along +X, each on its own layer (8 + its index):
//   Disc   circle r 0.5 at x 5                      front at 4.5
//   Crate  box 1×1 at x 10                          front at 9.5
//   Ell    concave L polygon, outer corner at x 14  front at 14
//   Wall   vertical edge at x 20
//   Ghost  trigger box at x 25                      front at 24.5
class Query2DTest : public ::testing::Test, public Physics2DWorldTest {
protected:
    // The order of the Add calls is part of the contract, since it fixes both the layers and the
    // indexes that tests use in `shapes` and Bit.
    Query2DTest() {
        Add(Disc({5, 0}, 0.5f, false, "Disc"));
        Add(Box({10, 0}, {1, 1}, false, "Crate"));
        SceneObject* ell = SceneObject::Create("Ell");
        ell->GetTransform().SetPosition({15, 0});
        // Points are relative to the object at x 15, so the outline covers x 14 to 16 and y -1 to
        // 1, with the quarter above y 0 and right of x 15 left out.
        ell->AddComponent<PolygonCollider2D>()->SetPoints(
            {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
        Add(ell);
        SceneObject* wall = SceneObject::Create("Wall");
        wall->GetTransform().SetPosition({20, 0});
        wall->AddComponent<EdgeCollider2D>()->SetPoints({{0, -2}, {0, 2}});
        Add(wall);
        SceneObject* ghost = Box({25, 0}, {1, 1}, false, "Ghost");
        ghost->GetComponent<Collider2D>()->SetIsTrigger(true);
        Add(ghost);
    }

    void Add(SceneObject* o) {
        // The layer is taken before the push, so the first object gets 8 and the fifth gets 12.
        o->SetLayer(8 + static_cast<int>(shapes.size()));
        shapes.push_back(o);
    }
    // A miss turns into an empty name, so a table row can expect "no hit" with the same comparison
    // as a hit.
    static std::string NameOf(const RaycastHit2D& hit) { return hit ? hit.collider->Owner().Name() : ""; }

    std::vector<SceneObject*> shapes;
};

struct Ray2DCase {
    const char* what;
    Vector2 origin;
    float distance;
    int mask;
    const char* expected;
    float at;  // distance of the hit
};

class Raycast2DTableTest : public Query2DTest, public ::testing::WithParamInterface<Ray2DCase> {};

TEST_P(Raycast2DTableTest, NearestHitRespectsMaskAndLength) {
    const Ray2DCase c = GetParam();
    const RaycastHit2D hit = Physics2D::Raycast(c.origin, {1, 0}, c.distance, c.mask);
    EXPECT_EQ(NameOf(hit), c.expected) << c.what;
    // On a miss the remaining fields are not checked, which is why those rows can leave `at` at 0.
    if (hit) {
        EXPECT_NEAR(hit.distance, c.at, 1e-4f) << c.what;
        EXPECT_NEAR(hit.point.x, c.origin.x + c.at, 1e-4f) << c.what;
        EXPECT_EQ(hit.normal, Vector2::left()) << c.what;  // against the ray, also from inside
    }
}

constexpr int All = Physics2D::AllLayers;

INSTANTIATE_TEST_SUITE_P(
    Rays, Raycast2DTableTest,
    ::testing::Values(Ray2DCase{"nearest", {0, 0}, Mathf::Infinity, All, "Disc", 4.5f},
                      Ray2DCase{"short", {0, 0}, 4.4f, All, "", 0},
                      Ray2DCase{"box", {0, 0}, Mathf::Infinity, Bit(1), "Crate", 9.5f},
                      Ray2DCase{"concave", {0, 0.5f}, Mathf::Infinity, Bit(2), "Ell", 14.0f},
                      Ray2DCase{"into the notch", {0, -0.5f}, Mathf::Infinity, Bit(2), "Ell", 14.0f},
                      Ray2DCase{"edge", {0, 0}, Mathf::Infinity, Bit(3), "Wall", 20.0f},
                      Ray2DCase{"trigger", {0, 0}, Mathf::Infinity, Bit(4), "Ghost", 24.5f},
                      Ray2DCase{"masked past", {0, 0}, Mathf::Infinity, All & ~Bit(0), "Crate", 9.5f},
                      Ray2DCase{"from inside", {5, 0}, Mathf::Infinity, All, "Disc", 0.0f},
                      Ray2DCase{"off the row", {0, 3}, Mathf::Infinity, All, "", 0}),
    [](const auto& p) { return tb::test::ParamName(p.param.what); });

TEST_F(Query2DTest, RaycastAllIsOncePerColliderNearestFirstAndTriggersFollowTheSwitch) {
    std::vector<std::string> names;
    // At y 0.5 the ray touches the disc's top and the upper sides of both boxes, so this also
    // expects a grazing contact to count as a hit.
    for (const RaycastHit2D& h : Physics2D::RaycastAll({0, 0.5f}, {1, 0})) names.push_back(NameOf(h));
    EXPECT_EQ(names, (std::vector<std::string>{"Disc", "Crate", "Ell", "Wall", "Ghost"}));
    Physics2D::SetQueriesHitTriggers(false);
    // With triggers off the ghost drops out, leaving four. The masked ray below confirms that
    // naming its layer does not bring it back.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}).size(), 4u);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, Mathf::Infinity, Bit(4)));
}

TEST_F(Query2DTest, StartingInsideCanBeSwitchedOff) {
    Physics2D::SetQueriesStartInColliders(false);
    // The ray starts at the disc's centre. With the switch off the disc is passed over and the
    // crate is the next hit.
    EXPECT_EQ(NameOf(Physics2D::Raycast({5, 0}, {1, 0})), "Crate");
}

TEST_F(Query2DTest, OverlapPointAndCircle) {
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.2f}), shapes[0]->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({15.5f, 0.5f}), nullptr);  // the L's notch
    EXPECT_EQ(Physics2D::OverlapPoint({14.5f, 0.5f}), shapes[2]->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.2f}, Bit(1)), nullptr);
    // The disc ends at x 5.5 and the crate starts at 9.5, so both are 2.0 away from x 7.5: radius
    // 1.9 reaches neither and 2.1 reaches both.
    EXPECT_EQ(Physics2D::OverlapCircle({7.5f, 0}, 1.9f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({7.5f, 0}, 2.1f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({7.5f, 0}, 2.1f, Bit(1)), shapes[1]->GetComponent<Collider2D>());
}

TEST_F(Query2DTest, MovingAStaticColliderMovesWhatQueriesFind) {
    shapes[0]->GetTransform().SetPosition({2, 0});
    // Pushes the new transform to the physics side before the query. The disc's front is then at 2
    // - 0.5 = 1.5.
    Physics2D::SyncTransforms();
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).distance, 1.5f, 1e-4f);
    shapes[0]->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0})), "Crate");
}

TEST_F(Query2DTest, BoundsOfAScaledAndTurnedBox) {
    // The plank is not passed to Add, so it takes no layer from the row and no place in `shapes`.
    SceneObject* plank = Box({0, -5}, {2, 1}, false, "Plank");
    plank->GetTransform().SetLocalScale({2, 1, 1});
    plank->GetTransform().SetEulerAngles({0, 0, 90});
    const Bounds b = plank->GetComponent<Collider2D>()->Bounds();
    // Scaling makes the 2×1 box 4×1, and the quarter turn swaps its axes, giving bounds of 1×4.
    EXPECT_NEAR(b.Size().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.Size().y, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace tb::test
