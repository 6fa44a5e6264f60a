#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/SceneObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/LineGeometry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/tests/RenderTestScene.h"

namespace tb {
namespace {

const Vector3 kFacing(0, 0, -1);

std::vector<LinePoint> Points(std::initializer_list<Vector3> ps, float width = 0.2f) {
    std::vector<LinePoint> out;
    for (Vector3 p : ps) out.push_back({.position = p, .facing = kFacing, .width = width});
    return out;
}

// Signed area of triangle k as seen from the facing side: positive is the ribbon's winding.
float SignedArea(const LineMeshData& m, size_t k) {
    const Vector3 a = m.vertices[m.triangles[k]], b = m.vertices[m.triangles[k + 1]],
                  c = m.vertices[m.triangles[k + 2]];
    return 0.5f * Vector3::Dot(Vector3::Cross(b - a, c - a), kFacing);
}

float Area(const LineMeshData& m) {
    float sum = 0;
    for (size_t k = 0; k < m.triangles.size(); k += 3) sum += SignedArea(m, k);
    return sum;
}

float DistanceToPolyline(Vector3 p, const std::vector<LinePoint>& pts, bool loop) {
    float best = INFINITY;
    const size_t segs = loop ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < segs; ++i) {
        const Vector3 a = pts[i].position, b = pts[(i + 1) % pts.size()].position;
        const Vector3 ab = b - a;
        const float t = std::clamp(Vector3::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
        best = std::min(best, Vector3::Distance(p, a + ab * t));
    }
    return best;
}

// Turns from gentle to a hairpin, zigzags whose segments are shorter than the width, and a loop:
// with every join and cap, no triangle may flip (a folded ribbon shows as a flipped pair) and no
// vertex may stray further from the centre line than the miter limit allows.
TEST(LineGeometry, SharpTurnsNeverFoldOrSpikeWithAnyJoin) {
    struct Path {
        const char* name;
        std::vector<LinePoint> points;
        bool loop;
    };
    const float w = 0.2f;
    const std::vector<Path> paths = {
        {"straight", Points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), false},
        {"gentle", Points({{0, 0, 0}, {1, 0, 0}, {2, 0.2f, 0}}), false},
        {"right angle", Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), false},
        {"150 degrees", Points({{0, 0, 0}, {1, 0, 0}, {1 - 0.866f, 0.5f, 0}}), false},
        {"hairpin", Points({{0, 0, 0}, {1, 0, 0}, {0, 0.02f, 0}}), false},
        {"reversal", Points({{0, 0, 0}, {1, 0, 0}, {0.3f, 0, 0}}), false},
        {"short zigzag", Points({{0, 0, 0}, {0.05f, 0.3f, 0}, {0.1f, 0, 0}, {0.15f, 0.3f, 0}, {0.2f, 0, 0}}),
         false},
        {"tiny steps", Points({{0, 0, 0}, {0.01f, 0, 0}, {0.01f, 0.01f, 0}, {0.02f, 0.01f, 0}}), false},
        {"square loop", Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), true},
        {"spike loop", Points({{0, 0, 0}, {1, 0, 0}, {0.5f, 0.05f, 0}, {0, 1, 0}}), true},
    };
    for (const Path& path : paths) {
        for (LineJoin join : {LineJoin::Miter, LineJoin::Bevel, LineJoin::Round}) {
            for (bool caps : {false, true}) {
                const LineShape shape{.join = join, .miterLimit = 2, .roundCaps = caps, .loop = path.loop};
                LineMeshData m;
                BuildLineMesh(path.points, shape, m);
                const std::string what = std::string(path.name) + " join " +
                                         std::to_string(static_cast<int>(join)) + (caps ? " caps" : "");
                ASSERT_FALSE(m.triangles.empty()) << what;
                ASSERT_EQ(m.vertices.size(), m.uv.size());
                ASSERT_EQ(m.vertices.size(), m.colors.size());
                for (uint32_t i : m.triangles) ASSERT_LT(i, m.vertices.size()) << what;
                for (size_t k = 0; k < m.triangles.size(); k += 3) {
                    EXPECT_GE(SignedArea(m, k), -1e-7f) << what << ": triangle " << k / 3 << " is flipped";
                }
                for (const Vector3& v : m.vertices) {
                    EXPECT_LE(DistanceToPolyline(v, path.points, path.loop), 0.5f * w * 2 + 1e-4f) << what;
                }
            }
        }
    }
}

TEST(LineGeometry, CoversTheWidthAlongTheCentreLine) {
    LineMeshData m;
    // A straight line, butt and round ends.
    BuildLineMesh(Points({{0, 0, 0}, {2, 0, 0}}, 0.2f), {}, m);
    EXPECT_NEAR(Area(m), 2 * 0.2f, 1e-5f);
    BuildLineMesh(Points({{0, 0, 0}, {2, 0, 0}}, 0.2f), {.roundCaps = true}, m);
    EXPECT_NEAR(Area(m), 2 * 0.2f + 3.14159f * 0.01f, 2e-3f);  // two half discs of radius 0.1
    // A right angle: the miter covers the square corner, the bevel leaves half of it, the round
    // join a quarter disc of it.
    const auto corner = Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.2f);
    BuildLineMesh(corner, {.join = LineJoin::Miter}, m);
    EXPECT_NEAR(Area(m), 2 * 0.2f, 1e-5f);
    BuildLineMesh(corner, {.join = LineJoin::Bevel}, m);
    EXPECT_NEAR(Area(m), 2 * 0.2f - 0.5f * 0.01f, 1e-5f);
    BuildLineMesh(corner, {.join = LineJoin::Round}, m);
    EXPECT_NEAR(Area(m), 2 * 0.2f - 0.01f + 3.14159f * 0.01f / 4, 5e-4f);
    // A miter past its limit falls back to a bevel: nothing reaches out to the far tip.
    const auto sharp = Points({{0, 0, 0}, {1, 0, 0}, {0, 0.3f, 0}}, 0.2f);
    BuildLineMesh(sharp, {.join = LineJoin::Miter, .miterLimit = 2}, m);
    for (const Vector3& v : m.vertices) EXPECT_LT(v.x, 1.1f + 1e-4f);
}

TEST(LineGeometry, DegenerateInputDrawsNothingOrSkipsTheBadPoints) {
    LineMeshData m;
    BuildLineMesh({}, {}, m);
    EXPECT_TRUE(m.triangles.empty());
    BuildLineMesh(Points({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}), {.roundCaps = true}, m);
    EXPECT_TRUE(m.triangles.empty());
    BuildLineMesh(Points({{0, 0, 0}, {NAN, 0, 0}, {1, 0, 0}, {1, 0, 0}}), {}, m);
    EXPECT_NEAR(Area(m), 0.2f, 1e-5f);
    for (const Vector3& v : m.vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    // A loop of two points is an open line there and back.
    BuildLineMesh(Points({{0, 0, 0}, {1, 0, 0}}), {.loop = true}, m);
    EXPECT_NEAR(Area(m), 0.2f, 1e-5f);
}

TEST(LineRenderer, FacesTheCameraOrLiesInItsPlaneWithWidthColourAndTextureAlongIt) {
    test::NullRenderFixture f;
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    line->startWidth = 0.4f;
    line->endWidth = 0.0f;
    line->startColor = Color(1, 0, 0, 1);
    line->endColor = Color(0, 0, 1, 0);
    line->textureMode = LineRenderer::TextureMode::Tile;
    line->tileLength = 0.5f;

    // Seen from above (+y), the ribbon lies flat in the XZ plane.
    line->Build({.eye = {2, 10, 0}, .forward = {0, -1, 0}, .orthographic = true, .valid = true});
    const Mesh& m = line->BuiltMesh();
    const Vector3 origin = line->DrawMatrix().GetPosition();
    ASSERT_EQ(m.VertexCount(), 6);
    EXPECT_NEAR((m.Vertices()[0] + origin).z, 0.2f, 1e-5f);
    EXPECT_NEAR((m.Vertices()[0] + origin).y, 0.0f, 1e-5f);
    EXPECT_NEAR((m.Vertices()[2] + origin).z, 0.1f, 1e-5f);  // half way: half the width
    EXPECT_EQ(m.Colors()[0], Color(1, 0, 0, 1));
    EXPECT_NEAR(m.Colors()[2].b, 0.5f, 1e-5f);
    EXPECT_NEAR(m.UV()[4].x, 8.0f, 1e-4f);  // 4 units at one tile per half unit

    // TransformZ keeps it in the object's plane whoever looks.
    line->alignment = LineRenderer::Alignment::TransformZ;
    line->Build({.eye = {2, 10, 0}, .forward = {0, -1, 0}, .orthographic = true, .valid = true});
    EXPECT_NEAR((line->BuiltMesh().Vertices()[0] + line->DrawMatrix().GetPosition()).y, 0.2f, 1e-5f);

    // Local points follow the object.
    line->useWorldSpace = false;
    line->GetTransform().SetPosition({0, 0, 5});
    line->Build({});
    EXPECT_NEAR(line->DrawMatrix().GetPosition().z, 5.0f, 1e-5f);
    EXPECT_NEAR(line->GetBounds().center.z, 5.0f, 1e-5f);
    EXPECT_NEAR(line->Length(), 4.0f, 1e-5f);

    ScopedLogCapture logs;
    line->SetPosition(7, {});
    EXPECT_EQ(logs.Count(LogLevel::Warning, "no point 7"), 1u);
    line->SetPositionCount(5);
    EXPECT_EQ(line->GetPosition(4), Vector3(4, 0, 0));
}

TEST(LineRenderer, ALoopRunsItsTextureRoundToTheEnd) {
    test::NullRenderFixture f;
    auto* line = SceneObject::Create("Ring")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    line->shape.loop = true;
    line->Build({});
    float maxU = 0;
    for (Vector2 uv : line->BuiltMesh().UV()) maxU = std::max(maxU, uv.x);
    EXPECT_NEAR(maxU, 1.0f, 1e-5f);
    EXPECT_NEAR(line->Length(), 4.0f, 1e-5f);
}

}  // namespace
}  // namespace tb
