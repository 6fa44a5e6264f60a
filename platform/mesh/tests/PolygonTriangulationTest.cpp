/*
 * Runs TriangulatePolygon over outlines with and without holes and checks that the triangles cover
 * exactly the region between them. Circle and Comb build loops, and each Case wraps its loops in a
 * function that the one parameterised test calls. The test joins the loops into one point list,
 * because the returned indices count through the loops in order. Triangle areas and directed edges
 * together then show gaps, overlaps and stray boundary edges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "platform/base/testing/ParamName.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/PolygonTriangulation.h"

namespace tb {
namespace {

// Dividing by n stops one step short of the full turn, so the first point isn't repeated at the
// end: n = 4 gives 0, 90, 180 and 270 degrees. A negated angle walks the same circle clockwise.
std::vector<Vector2> Circle(Vector2 centre, float r, int n, bool clockwise = false) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        const float a =
            (clockwise ? -1.0f : 1.0f) * 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        out.emplace_back(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
    }
    return out;
}

// A comb: a base with teeth, so most corners are reflex and a plain first-ear cut runs into them.
std::vector<Vector2> Comb(int teeth) {
    std::vector<Vector2> out = {{0, 0}, {static_cast<float>(2 * teeth), 0}};
    // The teeth run from right to left so the outline stays counter-clockwise after the base.
    // Comb(12) has 2 + 12 * 4 + 1 = 51 points.
    for (int t = teeth - 1; t >= 0; --t) {
        const float x = static_cast<float>(2 * t);
        out.insert(out.end(), {{x + 1.5f, 3}, {x + 1.5f, 8}, {x + 0.5f, 8}, {x + 0.5f, 3}});
    }
    out.push_back({0, 3});
    return out;
}

struct Case {
    const char* name;
    std::function<std::vector<std::vector<Vector2>>()> loops;
};

class Triangulation : public testing::TestWithParam<Case> {};

// The triangles tile the region exactly: all counter-clockwise, none empty, their areas adding up
// to the outline's less the holes', every point used and every boundary edge an edge of exactly
// one triangle (interior edges of two, once each way).
TEST_P(Triangulation, TilesTheRegion) {
    const auto loops = GetParam().loops();
    std::vector<Vector2> pts;
    double expected = 0;
    for (size_t l = 0; l < loops.size(); ++l) {
        pts.insert(pts.end(), loops[l].begin(), loops[l].end());
        // The first loop is the outline and the rest are holes. The absolute value makes the sum
        // independent of which way a loop runs.
        expected += (l == 0 ? 1 : -1) * std::fabs(SignedArea2(loops[l])) * 0.5;
    }
    const std::vector<uint32_t> tris = TriangulatePolygon(loops);
    ASSERT_EQ(tris.size() % 3, 0u);
    double area = 0;
    std::set<uint32_t> used;
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t i = 0; i < tris.size(); i += 3) {
        const Vector2 a = pts[tris[i]], b = pts[tris[i + 1]], c = pts[tris[i + 2]];
        const double twice =
            static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x);
        ASSERT_GT(twice, 1e-9) << GetParam().name << ": triangle " << i / 3 << " is clockwise or empty";
        area += twice * 0.5;
        for (int k = 0; k < 3; ++k) {
            used.insert(tris[i + static_cast<size_t>(k)]);
            ++directed[{tris[i + static_cast<size_t>(k)], tris[i + static_cast<size_t>((k + 1) % 3)]}];
        }
    }
    EXPECT_NEAR(area, expected, 1e-4 * std::fabs(expected)) << GetParam().name;
    EXPECT_EQ(used.size(), pts.size()) << GetParam().name << ": a point was left out";
    size_t boundary = 0;
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << GetParam().name << ": an edge is covered twice";
        // An edge without its reverse lies on the boundary. A closed loop has as many edges as
        // points: the square's two triangles give 6 directed edges, the diagonal takes 2 and 4
        // remain for its 4 points.
        if (!directed.count({edge.second, edge.first})) ++boundary;
    }
    EXPECT_EQ(boundary, pts.size()) << GetParam().name << ": boundary edges are not the loops' edges";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Triangulation,
    testing::Values(
        Case{"square",
             [] {
                 return std::vector<std::vector<Vector2>>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
             }},
        Case{"clockwise outline with collinear points",
             [] {
                 // The side midpoints lie on straight lines, yet each must be a triangle corner
                 // without making an empty triangle.
                 return std::vector<std::vector<Vector2>>{
                     {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}};
             }},
        Case{"comb", [] { return std::vector<std::vector<Vector2>>{Comb(12)}; }},
        Case{"disc with a hole",
             [] {
                 return std::vector<std::vector<Vector2>>{Circle({0, 0}, 4, 64), Circle({0.5f, 0}, 1.5f, 24)};
             }},
        Case{"plate with a grid of holes in both orientations",
             [] {
                 std::vector<std::vector<Vector2>> loops = {{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}};
                 for (int y = -1; y <= 1; ++y) {
                     for (int x = -1; x <= 1; ++x) {
                         // A negative odd sum leaves a remainder of -1, which still isn't 0, so
                         // the five holes with an even sum are clockwise and the other four are
                         // not.
                         loops.push_back(Circle({x * 6.0f, y * 6.0f}, 2.0f, 16, (x + y) % 2 == 0));
                     }
                 }
                 return loops;
             }},
        Case{"holes lined up on one row (bridges to the same point)",
             [] {
                 std::vector<std::vector<Vector2>> loops = {{{0, -2}, {20, -2}, {20, 2}, {0, 2}}};
                 for (int i = 0; i < 4; ++i) {
                     // Diamonds whose left and right corners all sit at y = 0: the first spans x 1
                     // to 3, the next 5 to 7.
                     loops.push_back(
                         {{2.0f + 4 * i, -1}, {3.0f + 4 * i, 0}, {2.0f + 4 * i, 1}, {1.0f + 4 * i, 0}});
                 }
                 return loops;
             }}),
    [](const testing::TestParamInfo<Case>& p) {
        // GoogleTest accepts only letters, digits and underscores in these names, so spaces and
        // brackets are replaced.
        std::string name;
        for (const char* c = p.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
}  // namespace tb
