/*
 * Checks that the ProceduralMesh generators return meshes that are well formed, have the expected
 * size and face the right way. Each Shape pairs a generator call with its expected bounds and
 * whether it encloses a volume, and the parameterised tests each build their own mesh from it. The
 * topology tests first pass the vertices through Weld, since edges can only be matched once
 * vertices at the same place share an id. The plain tests look at single generators more closely:
 * crease and rim normals, volumes and very low segment counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "platform/mesh/MeshCheck.h"
#include "platform/mesh/ProceduralMesh.h"

namespace tb {
namespace {

struct Shape {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    // Picks the branch of the edge test: true demands no open edge and a positive volume, false
    // demands at least one open edge.
    bool solid;
    Vector3 size;  // expected bounds size
};

// Positions welded on a fine grid, since generators split vertices along seams and creases.
std::vector<int> Weld(const Mesh& mesh) {
    // Rounding to whole steps of 0.0001 gives keys that compare exactly, so 0.50001 and 0.5 both
    // become 5000.
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> out;
    for (const Vector3& p : mesh.Vertices()) {
        const auto key =
            std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        // emplace leaves an existing key alone and returns its entry, so a repeated position gets
        // the id of its first vertex, and new ids count up from 0.
        auto [it, added] = ids.emplace(key, static_cast<int>(ids.size()));
        out.push_back(it->second);
    }
    return out;
}

class ProceduralShapes : public testing::TestWithParam<Shape> {};

TEST_P(ProceduralShapes, ArraysMatchAndIndicesAreInRange) {
    auto mesh = GetParam().make();
    const size_t n = mesh->Vertices().size();
    ASSERT_GT(n, 0u);
    EXPECT_EQ(mesh->Normals().size(), n);
    EXPECT_EQ(mesh->Tangents().size(), n);
    EXPECT_EQ(mesh->UV().size(), n);
    ASSERT_EQ(mesh->Triangles().size() % 3, 0u);
    for (uint32_t i : mesh->Triangles()) ASSERT_LT(i, n);
    for (const Vector3& nrm : mesh->Normals()) EXPECT_NEAR(nrm.Magnitude(), 1.0f, 1e-3f);
    for (size_t i = 0; i < n; ++i) {
        // Only the direction part is tested; w is left out of the dot product.
        const Vector4 t = mesh->Tangents()[i];
        EXPECT_NEAR(Vector3::Dot(Vector3(t.x, t.y, t.z), mesh->Normals()[i]), 0.0f, 1e-3f);
    }
}

TEST_P(ProceduralShapes, BoundsMatchTheRequestedSize) {
    auto mesh = GetParam().make();
    const Bounds b = mesh->GetBounds();
    const Vector3 s = b.Size();
    EXPECT_NEAR(s.x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(s.y, GetParam().size.y, 1e-3f);
    EXPECT_NEAR(s.z, GetParam().size.z, 1e-3f);
}

// Every triangle's winding (clockwise from the front) agrees with the normals its vertices carry.
TEST_P(ProceduralShapes, WindingAgreesWithNormals) {
    auto mesh = GetParam().make();
    const auto& v = mesh->Vertices();
    const auto& nr = mesh->Normals();
    const auto& t = mesh->Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // The cross product's length is twice the triangle's area, so a sliver below about 1e-7
        // has no dependable direction and is passed over.
        if (face.SqrMagnitude() < 1e-14f) continue;
        const Vector3 avg = nr[t[i]] + nr[t[i + 1]] + nr[t[i + 2]];
        ASSERT_GT(Vector3::Dot(face, avg), 0.0f) << GetParam().name << " triangle " << i / 3;
    }
}

// Solids are closed (every welded edge is met once in each direction) with outward faces; open
// surfaces are at least consistently oriented, with a boundary.
TEST_P(ProceduralShapes, ClosedAndOutwardOrConsistentlyOriented) {
    auto mesh = GetParam().make();
    const std::vector<int> id = Weld(*mesh);
    const auto& v = mesh->Vertices();
    const auto& t = mesh->Triangles();
    std::map<std::pair<int, int>, int> directed;
    double volume = 0;
    for (size_t i = 0; i < t.size(); i += 3) {
        const int a = id[t[i]], b = id[t[i + 1]], c = id[t[i + 2]];
        // Triangles that lose a corner to welding, as can happen at a pole, have no area. Counting
        // their edges would add false entries beside those of the real neighbours.
        if (a == b || b == c || c == a) continue;
        ++directed[{a, b}];
        ++directed[{b, c}];
        ++directed[{c, a}];
        // Signed volume of the tetrahedron with the origin: positive in sum when the faces (their
        // Cross(b - a, c - a) normals) point outwards.
        volume += Vector3::Dot(v[t[i]], Vector3::Cross(v[t[i + 1]], v[t[i + 2]])) / 6.0;
    }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        // A second use of the same direction means two faces overlap or one is wound against its
        // neighbour.
        ASSERT_EQ(count, 1) << GetParam().name << ": edge used twice in one direction";
        if (!directed.count({edge.second, edge.first})) ++open;
    }
    if (GetParam().solid) {
        EXPECT_EQ(open, 0) << GetParam().name << ": open edges";
        // With the winding agreeing with the normals (the test above), this makes the normals outward.
        EXPECT_GT(volume, 0.0) << "faces point inwards";
    } else {
        EXPECT_GT(open, 0);
    }
}

// Sizes are worked out from the arguments: the torus is 2 * (1 + 0.25) = 2.5 across and 2 * 0.25 =
// 0.5 high, the dome bubble 2 * (0.5 + 0.1) = 1.2 across with its rim. The capsule's 3 is its
// whole height, caps included.
INSTANTIATE_TEST_SUITE_P(
    All, ProceduralShapes,
    testing::Values(
        Shape{"Box",
              [] {
                  return ProceduralMesh::Box({2, 1, 0.5f});
              },
              true,
              {2, 1, 0.5f}},
        Shape{"RoundedBox",
              [] {
                  return ProceduralMesh::RoundedBox({2, 1, 1.5f}, 0.25f, 6);
              },
              true,
              {2, 1, 1.5f}},
        Shape{"RoundedBoxFullRadius",
              [] {
                  // A radius of 5 is far more than a unit box can hold; the bounds must still come
                  // out as 1 on each side.
                  return ProceduralMesh::RoundedBox({1, 1, 1}, 5.0f, 4);
              },
              true,
              {1, 1, 1}},
        Shape{"RoundedBoxOneEdge",
              [] {
                  return ProceduralMesh::RoundedBox({1, 1, 1}, 0.4f,
                                                    ProceduralMesh::kPosY | ProceduralMesh::kPosZ, 6);
              },
              true,
              {1, 1, 1}},
        Shape{"RoundedBoxOneCorner",
              [] {
                  using namespace ProceduralMesh;
                  // Three sides that meet at one corner, which brings in a rounded corner as well
                  // as three edges.
                  return RoundedBox({1, 0.8f, 1.2f}, 0.3f, kPosX | kPosY | kPosZ, 6);
              },
              true,
              {1, 0.8f, 1.2f}},
        Shape{"RoundedBoxTwoOppositeSides",
              [] {
                  using namespace ProceduralMesh;
                  // The opposite sides share no edge, so the rounded edges are the two where they
                  // meet the -Y side.
                  return RoundedBox({2, 1, 1}, 0.25f, kNegX | kPosX | kNegY, 4);
              },
              true,
              {2, 1, 1}},
        Shape{"RoundedBoxNoSides",
              [] {
                  return ProceduralMesh::RoundedBox({1, 2, 1}, 0.3f, 0u, 6);
              },
              true,
              {1, 2, 1}},
        Shape{"UvSphere", [] { return ProceduralMesh::UvSphere(0.5f, 24, 12); }, true, {1, 1, 1}},
        Shape{"IcoSphere", [] { return ProceduralMesh::IcoSphere(1.0f, 2); }, true, {2, 2, 2}},
        Shape{"Cylinder", [] { return ProceduralMesh::Cylinder(0.5f, 2.0f, 16); }, true, {1, 2, 1}},
        Shape{"Capsule", [] { return ProceduralMesh::Capsule(0.5f, 3.0f, 16, 6); }, true, {1, 3, 1}},
        Shape{"Torus", [] { return ProceduralMesh::Torus(1.0f, 0.25f, 32, 12); }, true, {2.5f, 0.5f, 2.5f}},
        Shape{"Frustum", [] { return ProceduralMesh::Frustum(0.5f, 0.25f, 1.0f, 16); }, true, {1, 1, 1}},
        Shape{"Cone", [] { return ProceduralMesh::Cone(0.5f, 2.0f, 16); }, true, {1, 2, 1}},
        Shape{"RoundedCylinder",
              [] { return ProceduralMesh::RoundedCylinder(0.5f, 0.4f, 0.1f, 4, 24); },
              true,
              {1, 0.4f, 1}},
        Shape{"RoundedCylinderFullyRound",
              [] { return ProceduralMesh::RoundedCylinder(0.5f, 0.4f, 1.0f, 4, 24); },
              true,
              {1, 0.4f, 1}},
        Shape{
            "PillSlab", [] { return ProceduralMesh::PillSlab(2.0f, 0.8f, 0.3f, 4); }, true, {2, 0.8f, 0.3f}},
        Shape{"Plane", [] { return ProceduralMesh::Plane(4, 2, 8, 4); }, false, {4, 0, 2}},
        Shape{"DomeBubble",
              [] { return ProceduralMesh::DomeBubble(0.5f, 0.3f, 24, 6, 0.1f); },
              false,
              {1.2f, 0.3f, 1.2f}}),
    [](const testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); });

TEST(ProceduralMesh, LatheOfAClosedProfileIsSolidAndFacesOut) {
    // Each point is a radius and a height. The profile starts and ends at radius 0, which closes
    // both caps on the axis, and the doubled points at (1, 0) and (0.6, 1) make the creases.
    const Vector2 profile[] = {{0, 0}, {1, 0}, {1, 0}, {0.6f, 1}, {0.6f, 1}, {0, 1}};
    auto mesh = ProceduralMesh::Lathe(profile, 12);
    const auto id = Weld(*mesh);
    std::map<std::pair<int, int>, int> directed;
    const auto& t = mesh->Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const int a = id[t[i]], b = id[t[i + 1]], c = id[t[i + 2]];
        if (a == b || b == c || c == a) continue;
        ++directed[{a, b}];
        ++directed[{b, c}];
        ++directed[{c, a}];
    }
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(directed.count({edge.second, edge.first}));
    }
    // The creases keep the bottom cap flat: its normals point straight down.
    int down = 0;
    for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
        if (std::fabs(mesh->Vertices()[i].y) < 1e-6f && mesh->Normals()[i].y < -0.999f) ++down;
    }
    // 12 segments with the seam column repeated make 13 vertices per profile point, and the bottom
    // cap has two points, (0, 0) and (1, 0): 26 in all.
    EXPECT_GE(down, 13 * 2);
}

TEST(ProceduralMesh, DomeBubbleApexIsAtItsHeightAndRimIsFlat) {
    auto mesh = ProceduralMesh::DomeBubble(0.5f, 0.5f, 16, 8, 0.2f);
    float top = -1;
    for (const Vector3& p : mesh->Vertices()) top = std::max(top, p.y);
    EXPECT_NEAR(top, 0.5f, 1e-5f);
    for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
        const Vector3 p = mesh->Vertices()[i];
        // The dome ends at radius 0.5 and the rim runs on to 0.7, so beyond 0.55 only rim vertices
        // are left.
        if (std::hypot(p.x, p.z) > 0.55f) {
            EXPECT_NEAR(mesh->Normals()[i].y, 1.0f, 1e-4f);
        }
    }
}

// Rounded on chosen sides: every side rounded is RoundedBox's solid, and a rounded edge takes
// away exactly the square less the quarter circle along its length.
TEST(ProceduralMesh, ABoxRoundedOnSomeSidesLosesOnlyThoseEdges) {
    using namespace ProceduralMesh;
    auto volume = [](const std::shared_ptr<Mesh>& m) { return InspectMesh(*m).volume; };
    EXPECT_NEAR(volume(RoundedBox({2, 1, 1.5f}, 0.25f, kAllSides, 8)),
                volume(RoundedBox({2, 1, 1.5f}, 0.25f, 8)), 1e-4);
    const float r = 0.4f;
    const double square = static_cast<double>(r) * r, quarter = 0.25 * 3.14159265358979 * r * r;
    // The rounded edge is 1 long, so the area lost equals the volume lost: 0.16 - 0.1257 = 0.0343,
    // leaving about 0.9657. The high segment count matters because flat facets cut inside the true
    // arc.
    EXPECT_NEAR(volume(RoundedBox({1, 1, 1}, r, kPosY | kPosZ, 48)), 1.0 - (square - quarter), 2e-3);
    EXPECT_NEAR(volume(RoundedBox({1, 1, 1}, r, 0u, 6)), 1.0, 1e-6);
    // Away from the rounded edge, the faces of the other sides are flat to their own edges.
    auto edge = RoundedBox({1, 1, 1}, r, kPosY | kPosZ, 6);
    for (size_t i = 0; i < edge->Vertices().size(); ++i) {
        const Vector3 p = edge->Vertices()[i], n = edge->Normals()[i];
        // A normal that leans towards both +Y and +Z can only come from the rounded edge, so its
        // vertex must lie within r of both faces: above 0.5 - 0.4 = 0.1. The edge runs along X,
        // hence no x part.
        if (n.y > 1e-4f && n.z > 1e-4f) {
            EXPECT_GT(p.y, 0.5f - r - 1e-4f);
            EXPECT_GT(p.z, 0.5f - r - 1e-4f);
            EXPECT_NEAR(n.x, 0.0f, 1e-5f);
        }
        if (p.y < -0.5f + 1e-5f) {
            // The bottom's edges are sharp: its own face looks straight down, the sides' across.
            EXPECT_TRUE(std::fabs(n.y + 1.0f) < 1e-5f || std::fabs(n.y) < 1e-5f) << n.y;
        }
    }
}

// Zero, one and negative counts must still give triangles; how far they are raised isn't checked.
TEST(ProceduralMesh, SegmentCountsBelowTheMinimumAreRaised) {
    EXPECT_GT(ProceduralMesh::UvSphere(1, 0, 0)->Triangles().size(), 0u);
    EXPECT_GT(ProceduralMesh::Torus(1, 0.2f, -5, 1)->Triangles().size(), 0u);
    EXPECT_GT(ProceduralMesh::Plane(1, 1, 0, 0)->Triangles().size(), 0u);
}

}  // namespace
}  // namespace tb
