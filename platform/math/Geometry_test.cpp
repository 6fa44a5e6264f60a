/*
 * Checks rays, planes, boxes, rectangles and the stream output of the math types against results
 * worked out by hand. The raycast tests run tables of cases through one loop and print the ray on
 * failure, so the failing row can be found. Results that involve square roots or division are
 * mostly compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/MathTestUtil.h"

namespace tb {
namespace {

using test::Near;

TEST(RayBasics, NormalizesItsDirection) {
    // The direction has length 5 but is stored with length 1, so GetPoint(2) moves two units, from
    // z = 3 to z = 5.
    const Ray ray({1, 2, 3}, {0, 0, 5});
    EXPECT_EQ(ray.direction, Vector3::forward());
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 2, 5));
    EXPECT_EQ(Ray().direction, Vector3::forward());
    // A zero direction has no unit form and is expected to stay zero.
    EXPECT_EQ(Ray({0, 0, 0}, Vector3::zero()).direction, Vector3::zero());
}

TEST(PlaneRaycast, HitsAheadMissesBehindAndParallel) {
    // The floor y = 2, facing up.
    const Plane floor(Vector3::up(), Vector3(0, 2, 0));
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // In the slanted case the unit direction drops 1/√2 per unit travelled, so falling 8 takes a
    // distance of 8√2.
    const std::vector<Case> cases = {
        {Ray({0, 10, 0}, Vector3::down()), true, 8},
        {Ray({5, 10, -3}, {0, -1, 1}), true, 8 * std::sqrt(2.0f)},
        {Ray({0, -3, 0}, Vector3::up()), true, 5},      // from below: planes are two-sided
        {Ray({0, 10, 0}, Vector3::up()), false, -8},    // plane behind the ray
        {Ray({0, 10, 0}, Vector3::right()), false, 0},  // parallel
        {Ray({0, 2, 0}, Vector3::down()), false, 0},    // starting on the plane is not ahead of it
    };
    for (const Case& c : cases) {
        // None of the cases expects 123, so a miss must write enter as well: the negative distance
        // when the plane is behind, 0 when parallel.
        float enter = 123;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hit) << c.ray;
        EXPECT_NEAR(enter, c.enter, 1e-4f) << c.ray;
        if (c.hit) {
            // Going the reported distance along the ray must end on the plane itself.
            EXPECT_NEAR(floor.GetDistanceToPoint(c.ray.GetPoint(enter)), 0.0f, 1e-4f);
        }
    }
}

TEST(PlaneBasics, SidesDistancesAndClosestPoints) {
    // The normal is given with length 2 and stored with length 1. The stored distance is minus the
    // plane's offset along that normal, so z = 5 gives -5, and a point at z = 8 measures 8 - 5 =
    // 3.
    const Plane p(Vector3(0, 0, 2), Vector3(0, 0, 5));  // z = 5, normal forward
    EXPECT_EQ(p.normal, Vector3::forward());
    EXPECT_EQ(p.distance, -5.0f);
    EXPECT_EQ(p.GetDistanceToPoint({1, 1, 8}), 3.0f);
    EXPECT_EQ(p.GetDistanceToPoint({1, 1, 1}), -4.0f);
    EXPECT_TRUE(p.GetSide({0, 0, 6}));
    // A point on the plane is not on its front side.
    EXPECT_FALSE(p.GetSide({0, 0, 5}));
    EXPECT_TRUE(p.SameSide({0, 0, 6}, {9, 9, 7}));
    EXPECT_FALSE(p.SameSide({0, 0, 6}, {0, 0, 4}));
    EXPECT_TRUE(p.SameSide({0, 0, 5}, {0, 0, 4}));  // on the plane counts as the back
    EXPECT_EQ(p.ClosestPointOnPlane({3, 4, 9}), Vector3(3, 4, 5));

    // Flipping negates both the normal and the distance, so the plane stays where it is while
    // signed distances change sign: 3 becomes -3.
    const Plane flipped = p.Flipped();
    EXPECT_EQ(flipped.normal, Vector3::back());
    EXPECT_EQ(flipped.GetDistanceToPoint({1, 1, 8}), -3.0f);
    Plane q = p;
    q.Flip();
    EXPECT_EQ(q.normal, flipped.normal);
    EXPECT_EQ(q.distance, flipped.distance);
    // Moving the plane by one along z puts it at z = 6, so a point there is at distance 0.
    EXPECT_EQ(Plane::Translate(p, {0, 0, 1}).GetDistanceToPoint({0, 0, 6}), 0.0f);
    EXPECT_EQ(Plane(Vector3(0, 3, 0), 4.0f).normal, Vector3::up());
}

TEST(PlaneBasics, ThreePointsClockwiseFromAboveFaceUp) {
    // Seen from above (+Y), origin -> forward -> right runs clockwise.
    const Plane p(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_EQ(p.normal, Vector3::up());
    EXPECT_NEAR(p.distance, -1.0f, 1e-6f);
    // Swapping the last two points reverses the winding and with it the normal.
    const Plane reversed(Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(0, 1, 1));
    EXPECT_EQ(reversed.normal, Vector3::down());
}

TEST(BoundsRay, SlabTestFindsTheEntryDistance) {
    const Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));  // [-1, 1]³
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // The diagonal ray enters at the corner (-1, -1, -1), 3 away on each axis, hence √27. The ray
    // that passes beside the box is within the x slab from 4 to 6 units of x travel, when z has
    // only reached -3.8.
    const std::vector<Case> cases = {
        {Ray({0, 0, -5}, Vector3::forward()), true, 4},
        {Ray({-5, 0.5f, 0.5f}, Vector3::right()), true, 4},
        {Ray({-4, -4, -4}, {1, 1, 1}), true, std::sqrt(27.0f)},
        {Ray({0, 0, 0}, Vector3::up()), true, 0},            // inside
        {Ray({0, 0, 5}, Vector3::forward()), false, -1},     // box behind
        {Ray({0, 3, -5}, Vector3::forward()), false, -1},    // parallel, outside the y slab
        {Ray({0, 1, -5}, Vector3::forward()), true, 4},      // grazing the top face
        {Ray({-5, 0, -5}, Vector3(1, 0, 0.2f)), false, -1},  // passes beside it
        {Ray({3, 0, 0}, Vector3::left()), true, 2},
    };
    for (const Case& c : cases) {
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.ray, &distance), c.hit) << c.ray;
        // The distance is compared for hits alone; the -1 in the rows that miss is a filler.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.ray;
        }
        // The distance pointer is optional, and leaving it out must not change the answer.
        EXPECT_EQ(box.IntersectRay(c.ray), c.hit) << c.ray;
    }
}

TEST(BoundsGrow, EncapsulateAndExpand) {
    // A zero-size box at the first point is the starting value for enclosing a set of points.
    Bounds b(Vector3(1, 1, 1), Vector3::zero());
    b.Encapsulate(Vector3(3, -1, 1));
    b.Encapsulate(Vector3(2, 2, 5));
    // The three points span x 1 to 3, y -1 to 2 and z 1 to 5, so the centre moves to (2, 0.5, 3).
    EXPECT_EQ(b.Min(), Vector3(1, -1, 1));
    EXPECT_EQ(b.Max(), Vector3(3, 2, 5));
    EXPECT_EQ(b.center, Vector3(2, 0.5f, 3));
    EXPECT_EQ(b.Size(), Vector3(2, 3, 4));
    b.Encapsulate(Vector3(2, 0, 2));  // already inside: unchanged
    EXPECT_EQ(b.Size(), Vector3(2, 3, 4));

    // This box spans (9, -1, -1) to (11, 1, 1), so it extends the maximum x and the minimum z.
    Bounds other(Vector3(10, 0, 0), Vector3(2, 2, 2));
    b.Encapsulate(other);
    EXPECT_EQ(b.Min(), Vector3(1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(11, 2, 5));

    Bounds e(Vector3::zero(), Vector3(2, 2, 2));
    // Expand adds to the full size, not to each side: 2 + 2 = 4. A negative amount shrinks, so y
    // goes from 4 to 0 below.
    e.Expand(2);
    EXPECT_EQ(e.Size(), Vector3(4, 4, 4));
    e.Expand(Vector3(0, -4, 2));
    EXPECT_EQ(e.Size(), Vector3(4, 0, 6));
    e.SetMinMax({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(e.center, Vector3(1, 2, 3));
    EXPECT_EQ(e.extents, Vector3(1, 2, 3));
}

TEST(BoundsQueries, ContainsIntersectsAndClosestPoint) {
    const Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(box.Contains({1, 1, 1}));  // faces count as inside
    EXPECT_TRUE(box.Contains({0, 0, 0}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    // The first box ends at x = 1, where the second begins; moving the second to 2.1 opens a gap
    // of 0.1.
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(box.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(box.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));  // nested
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(box.ClosestPoint({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f));
    // The nearest point of the box is (1, 1, 0), so the offset is (3, 4, 0) and its square 9 + 16
    // = 25.
    EXPECT_EQ(box.SqrDistance({4, 5, 0}), 25.0f);
    EXPECT_EQ(box.SqrDistance({0, 0, 0}), 0.0f);
}

TEST(RectQueries, ContainsIsHalfOpenAndOverlapsExcludesTouching) {
    // Covers x from 10 to 40 and y from 20 to 60.
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.XMin(), 10.0f);
    EXPECT_EQ(r.YMax(), 60.0f);
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_EQ(r.Size(), Vector2(30, 40));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({40, 30}));  // the maximum edge belongs to the neighbour
    EXPECT_FALSE(r.Contains({25, 60}));
    EXPECT_TRUE(r.Contains({39.99f, 59.99f}));
    EXPECT_TRUE(Rect(40, 60, -30, -40).Contains({25, 40}));  // negative size: same area
    EXPECT_TRUE(r.Overlaps(Rect(35, 55, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 10, 10)));  // shares an edge only
    // The negative size makes this rectangle cover x 30 to 50 and y 50 to 70, which reaches into
    // r.
    EXPECT_TRUE(r.Overlaps(Rect(50, 70, -20, -20)));
    // The arguments are two corners, so the width is 4 - 1 = 3 and the height 6 - 2 = 4.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_TRUE(Rect(1, 2, 3, 4) != Rect(1, 2, 3, 5));
}

TEST(RectQueries, EdgeSettersAndNormalizedCoordinates) {
    Rect r(10, 20, 30, 40);
    // Setting an edge changes the size and leaves the opposite edge in place: x goes from 10 to 0
    // and the width from 30 to 40.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 40, 40));  // the right edge stayed
    r.SetYMax(100);
    EXPECT_EQ(r, Rect(0, 20, 40, 80));
    // Setting the centre keeps the size, so the corner lands at (-40 / 2, -80 / 2).
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-20, -40, 40, 80));

    const Rect s(10, 20, 30, 40);
    // 10 + 0.5 * 30 = 25 and 20 + 0.25 * 40 = 30.
    EXPECT_EQ(Rect::NormalizedToPoint(s, {0.5f, 0.25f}), Vector2(25, 30));
    EXPECT_EQ(Rect::NormalizedToPoint(s, {2, -1}), Vector2(40, 20));  // clamped
    EXPECT_EQ(Rect::PointToNormalized(s, {25, 30}), Vector2(0.5f, 0.25f));
    // The point lies left of the rectangle and beyond its largest y, so the results clamp to 0 and
    // 1.
    EXPECT_EQ(Rect::PointToNormalized(s, {0, 100}), Vector2(0, 1));
}

TEST(MathIo, PrintsReadableTuples) {
    std::ostringstream os;
    os << Vector3(1, 0.5f, -2) << ' ' << Vector2(3, 4) << ' ' << Quaternion::identity() << ' '
       << Color::red();
    // Whole numbers print without a decimal point.
    EXPECT_EQ(os.str(), "(1, 0.5, -2) (3, 4) (0, 0, 0, 1) RGBA(1, 0, 0, 1)");
}

}  // namespace
}  // namespace tb
