#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "platform/base/Random.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "toys/kit/mesh/Delaunay2D.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/PopBubbleMesh.h"
#include "toys/kit/mesh/PopPlateMesh.h"

namespace toykit {
namespace {

using tb::Vector2;
using tb::Vector3;

TEST(Delaunay2D, NoPointLiesInsideAnyTriangleCircumcircle) {
    tb::Random::InitState(7);
    std::vector<Vector2> scattered;
    for (int i = 0; i < 300; ++i)
        scattered.emplace_back(tb::Random::Range(-5.0f, 5.0f), tb::Random::Range(-5.0f, 5.0f));
    // A grid is the degenerate case: every square's corners share a circle.
    std::vector<Vector2> grid;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) grid.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    std::vector<Vector2> repeated = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 0}};
    struct Case {
        const char* what;
        const std::vector<Vector2>& points;
        size_t triangles;  // 2n - 2 - hull points for distinct points
    };
    for (const Case& c : {Case{"scattered", scattered, 0}, Case{"grid", grid, 2 * 144 - 2 - 44},
                          Case{"repeated", repeated, 2}}) {
        const auto tris = Delaunay2D(c.points);
        if (c.triangles) {
            EXPECT_EQ(tris.size(), c.triangles) << c.what;
        }
        for (const auto& t : tris) {
            const Vector2 a = c.points[t[0]], b = c.points[t[1]], d = c.points[t[2]];
            ASSERT_GT((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), 0.0f) << c.what;
            // Circumcentre and radius, then every other point stays outside (up to rounding).
            const float s = 2.0f * (a.x * (b.y - d.y) + b.x * (d.y - a.y) + d.x * (a.y - b.y));
            const float a2 = a.SqrMagnitude(), b2 = b.SqrMagnitude(), d2 = d.SqrMagnitude();
            const Vector2 centre((a2 * (b.y - d.y) + b2 * (d.y - a.y) + d2 * (a.y - b.y)) / s,
                                 (a2 * (d.x - b.x) + b2 * (a.x - d.x) + d2 * (b.x - a.x)) / s);
            const float r = (a - centre).Magnitude();
            for (const Vector2& p : c.points)
                EXPECT_GE((p - centre).Magnitude(), r - 1e-3f * (1 + r)) << c.what;
        }
    }
}

float TriangleArea(const std::vector<Vector3>& v, uint32_t a, uint32_t b, uint32_t c) {
    return 0.5f * Vector3::Cross(v[b] - v[a], v[c] - v[a]).Magnitude();
}

// The plate's front face covers the outline minus the holes exactly, and each hole's polygon
// and the outline are edges of it: nothing is missing, nothing spills into a hole or a gap.
TEST(PopPlateMesh, TheFrontFaceIsTheOutlineMinusItsHoles) {
    PopPlateShape square;
    square.outline = Outline2D::RoundedRect({10.0f, 6.0f}, 2.0f, 0.35f);
    for (int i = 0; i < 4; ++i) square.holes.emplace_back(-6.0f + 4.0f * static_cast<float>(i), 0.0f);
    PopPlateShape star;
    star.outline = Outline2D::Polar(
        [](float a) { return 9.0f + 4.0f * std::pow(0.5f + 0.5f * std::cos(5.0f * a), 1.6f); }, 0.35f);
    star.holes = {{0, 0}, {4.4f, 0}, {-4.4f, 0}};
    for (const PopPlateShape* shape : {&square, &star}) {
        const auto mesh = PopPlateMesh(*shape);
        const auto& v = mesh->Vertices();
        const auto& tri = mesh->Triangles();
        float front = 0.0f;
        std::map<std::pair<uint32_t, uint32_t>, int> edges;
        for (size_t i = 0; i + 2 < tri.size(); i += 3) {
            if (v[tri[i]].z != shape->frontZ || v[tri[i + 1]].z != shape->frontZ ||
                v[tri[i + 2]].z != shape->frontZ)
                continue;
            front += TriangleArea(v, tri[i], tri[i + 1], tri[i + 2]);
            EXPECT_GT(mesh->Normals()[tri[i]].z, 0.99f);
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = tri[i + k], b = tri[i + (k + 1) % 3];
                ++edges[{std::min(a, b), std::max(a, b)}];
            }
        }
        const float hole = 0.5f * static_cast<float>(shape->holeSegments) * shape->holeRadius *
                           shape->holeRadius *
                           std::sin(2.0f * tb::Mathf::PI / static_cast<float>(shape->holeSegments));
        const float expected =
            0.5f * Outline2D::SignedArea2(shape->outline) - hole * static_cast<float>(shape->holes.size());
        EXPECT_NEAR(front, expected, 1e-3f * expected);
        // Boundary edges belong to one front triangle, inner ones to two.
        const auto n = static_cast<uint32_t>(shape->outline.size());
        for (uint32_t i = 0; i < n; ++i)
            EXPECT_EQ((edges[{std::min(i, (i + 1) % n), std::max(i, (i + 1) % n)}]), 1);
        for (const auto& [edge, count] : edges) EXPECT_LE(count, 2);
    }
}

TEST(PopBubbleMesh, ItsRimStaysOnTheSheetAndItsDomeRisesAboveIt) {
    const PopBubbleShape shape;
    const auto mesh = PopBubbleMesh(shape);
    const auto& v = mesh->Vertices();
    size_t above = 0, onFront = 0;
    for (const Vector3& p : v) {
        EXPECT_GE(p.z, shape.backZ);
        EXPECT_LE(p.z, shape.frontZ + shape.height + 1e-5f);
        EXPECT_LE(std::hypot(p.x, p.y), shape.HoleRadius() + 1e-5f);
        if (p.z > shape.frontZ) ++above;
        if (p.z == shape.frontZ) ++onFront;
    }
    // The wall's front ring, the lip's outer ring and the dome's base ring sit on the front face.
    EXPECT_EQ(onFront, 3u * static_cast<size_t>(shape.segments));
    EXPECT_EQ(above, static_cast<size_t>(shape.segments * (shape.rings - 1) + 1));
    // Welded: recalculated normals keep the dome smooth all round (no seam), the apex faces out.
    auto copy = mesh->Clone();
    copy->RecalculateNormals();
    const Vector3 apex = copy->Normals().back();
    EXPECT_NEAR(apex.z, 1.0f, 1e-4f);
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].z <= shape.frontZ || std::hypot(v[i].x, v[i].y) < 1e-3f) continue;
        const Vector3 radial = Vector3(v[i].x, v[i].y, 0).Normalized();
        EXPECT_GT(Vector3::Dot(copy->Normals()[i], radial), 0.0f) << i;
        EXPECT_GT(copy->Normals()[i].z, 0.0f) << i;
    }
}

}  // namespace
}  // namespace toykit
