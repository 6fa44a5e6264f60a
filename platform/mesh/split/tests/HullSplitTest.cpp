/*
 * Cuts procedural meshes with planes and judges the pieces by figures worked out separately in
 * double precision. A table of mesh and plane pairs drives two parameterised suites: one compares
 * the pieces' volumes and cap areas with the uncut mesh, the other cuts the resulting pieces a
 * second time. The expected cap area comes from the uncut surface, so it does not depend on the
 * triangulation it tests. Splitting empties the source hull, so volumes and bounds are read
 * beforehand and comparisons build a separate hull per cut. The remaining tests cover thin pieces,
 * open cuts, submesh placement, hull kinds and degenerate input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshCheck.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/Hull.h"

namespace tb {
namespace {

// The oracle's own arithmetic is in double and shares nothing with the library but the input.
struct V3d {
    double x, y, z;
};
// A float converts to double exactly, so widening adds no error and the arithmetic starts from the
// very coordinates the library was given.
V3d D(Vector3 v) {
    return {v.x, v.y, v.z};
}
V3d Sub(V3d a, V3d b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// The result's length is twice the area of the triangle spanned by a and b. The area sums keep
// that factor of two and halve at the end.
V3d Cross(V3d a, V3d b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(V3d a, V3d b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Counter-clockwise outline of 2 * points corners that alternate between the two radii, starting
// with an outer one straight up. With 5 points the corners are 36 degrees apart: (0, outer) first,
// then an inner one at 126 degrees. The inner corners make the outline concave.
std::vector<Vector2> StarOutline(int points, float outer, float inner) {
    std::vector<Vector2> out;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(points) + 0.5f * Mathf::PI;
        const float r = i % 2 == 0 ? outer : inner;
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

// Counter-clockwise from (r, 0). The start point is not repeated at the end, so the closing edge
// is implied.
std::vector<Vector2> Circle(float r, int n) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

// A name that matches none of the tests below gives the star, so a misspelt name in the case table
// would quietly test the star instead of failing.
std::shared_ptr<Mesh> MakeMesh(const std::string& name) {
    if (name == "Cube") return ProceduralMesh::Box();
    if (name == "Sphere") return ProceduralMesh::UvSphere(0.5f, 32, 16);
    if (name == "Torus") return ProceduralMesh::Torus(0.5f, 0.2f, 32, 16);
    if (name == "Plate") return ProceduralMesh::Box({1.2f, 0.02f, 0.8f});
    // Concave, with a hole through it: cuts across it give several loops, some with holes.
    const std::vector<std::vector<Vector2>> holes{Circle(0.2f, 24)};
    // The AlongFrontFace case puts its plane at z = -0.25, half of this depth, so the two have to
    // change together.
    ExtrudeOptions options;
    options.depth = 0.5f;
    return ProceduralMesh::Extrude(StarOutline(5, 1.0f, 0.45f), holes, options);
}

// Twice the area vector of the part of triangle (a, b, c) below the plane, clipped in double.
V3d BelowAreaVector(V3d a, V3d b, V3d c, V3d n, double d0) {
    const V3d in[3] = {a, b, c};
    std::vector<V3d> poly;
    // Walks the edges in order, keeping the part at or below the plane, so the clipped polygon has
    // the same winding as the triangle and its area vector keeps its direction.
    for (int k = 0; k < 3; ++k) {
        const V3d p = in[k], q = in[(k + 1) % 3];
        const double dp = Dot(n, p) + d0, dq = Dot(n, q) + d0;
        // A corner exactly on the plane is kept here and adds no crossing point, since the test
        // below needs strictly opposite signs. An edge going from distance 0 to 2 therefore adds
        // its start once and nothing else.
        if (dp <= 0) poly.push_back(p);
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) {
            // Opposite signs make the divisor non-zero. With dp = -1 and dq = 3, t is -1 / -4 =
            // 0.25, a quarter of the way from p to q.
            const double t = dp / (dp - dq);
            poly.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t});
        }
    }
    // Fans out from the first corner, which is enough because a triangle clipped by a plane stays
    // convex. With fewer than three corners the loop does not run and the sum stays zero.
    V3d sum{0, 0, 0};
    for (size_t k = 1; k + 1 < poly.size(); ++k) {
        const V3d f = Cross(Sub(poly[k], poly[0]), Sub(poly[k + 1], poly[0]));
        sum = {sum.x + f.x, sum.y + f.y, sum.z + f.z};
    }
    return sum;
}

// The area of the mesh's cross-section by the plane, from the surface alone: a closed surface
// has no net area vector, so the part below the plane needs a lid of exactly this area.
double CrossSectionArea(const Mesh& mesh, Vector3 point, Vector3 normal) {
    // The plane is n.p + d0 = 0 with n of unit length. The length matters because the flux along n
    // is read as an area, so the caller must pass a normal that is not zero.
    const V3d n = D(normal.Normalized());
    const double d0 = -Dot(n, D(point));
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    double flux = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        flux += Dot(BelowAreaVector(D(v[t[i]]), D(v[t[i + 1]]), D(v[t[i + 2]]), n, d0), n);
    }
    // The lid's area vector points along +n and cancels the rest, hence the minus; the half undoes
    // the doubled area vectors. For a unit cube cut at x = 0 by +X, the side at x = -0.5 gives a
    // flux of -2 and the other sides give 0, so the result is 1. An open mesh would give a
    // meaningless number.
    return -0.5 * flux;
}

// The area of the triangles lying in the plane and facing `facing`: the cap.
double CapArea(const Mesh& mesh, Vector3 point, Vector3 facing) {
    const V3d n = D(facing.Normalized());
    const double d0 = -Dot(n, D(point));
    const Vector3 size = mesh.GetBounds().Size();
    // Cap corners are stored as floats and may sit slightly off the plane, so the tolerance grows
    // with the mesh: 1.2e-5 for a plate 1.2 across. The floor keeps it above zero for a mesh
    // without extent.
    const double eps = 1e-5 * std::max({size.x, size.y, size.z, 1e-6f});
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    double area = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const V3d a = D(v[t[i]]), b = D(v[t[i + 1]]), c = D(v[t[i + 2]]);
        if (std::fabs(Dot(n, a) + d0) > eps || std::fabs(Dot(n, b) + d0) > eps ||
            std::fabs(Dot(n, c) + d0) > eps)
            continue;
        const V3d f = Cross(Sub(b, a), Sub(c, a));
        // Triangles in the plane that face the other way or have no area are left out, so a cap
        // wound backwards shows up as missing area.
        if (Dot(f, n) > 0) area += 0.5 * std::sqrt(Dot(f, f));
    }
    return area;
}

// Looks for NaN and infinity in positions, normals and texture coordinates. An empty array passes.
bool AllFinite(const Mesh& mesh) {
    for (const Vector3& p : mesh.Vertices())
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    for (const Vector3& p : mesh.Normals())
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    for (const Vector2& p : mesh.UV())
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// A closed, outward piece with finite arrays; its volume.
double CheckSolid(const Hull& hull, const std::string& what) {
    // The checks here are expectations rather than assertions, so a faulty piece still returns its
    // volume and the caller's sum is reported as well.
    const std::shared_ptr<Mesh> mesh = hull.MakeMesh();
    const MeshReport report = InspectMesh(*mesh);
    EXPECT_EQ(report.openEdges, 0) << what << ": " << report.Describe();
    EXPECT_EQ(report.badEdges, 0) << what << ": " << report.Describe();
    EXPECT_GT(report.volume, 0.0) << what << ": " << report.Describe();
    EXPECT_TRUE(AllFinite(*mesh)) << what;
    return report.volume;
}

// Which pieces should be left. The two Whole values mean that the other side comes back empty,
// either because the plane misses the mesh or because it touches or barely enters it.
enum class Expect { TwoPieces, WholeBelow, WholeAbove };

// The mesh name selects the shape in MakeMesh, and both names go into the test's name. The normal
// may have any length, including zero.
struct SplitCase {
    std::string mesh;
    std::string plane;
    Vector3 point;
    Vector3 normal;
    Expect expect;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages in place of a
// dump of the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.mesh << " " << c.plane;
}

// Planes are chosen to hit corners, edges and faces exactly as well as in general position.
// ThroughEdges runs along two opposite edges of the cube, so its outline uses existing vertices.
// GrazingTop leaves 0.001 of the sphere above the plane, which is expected to be dropped; its
// volume is far below the 1e-4 tolerance. ZeroNormal cuts at y = 0.1 because a zero normal is
// taken as up.
std::vector<SplitCase> Cases() {
    const Vector3 o = Vector3::zero();
    return {
        {"Cube", "CentreX", o, {1, 0, 0}, Expect::TwoPieces},
        {"Cube", "CentreOblique", o, {1, 1, 1}, Expect::TwoPieces},
        {"Cube", "ThroughEdges", o, {1, 1, 0}, Expect::TwoPieces},
        {"Cube", "AlongTopFace", {0, 0.5f, 0}, {0, 1, 0}, Expect::WholeBelow},
        {"Cube", "AlongBottomFace", {0, -0.5f, 0}, {0, 1, 0}, Expect::WholeAbove},
        {"Cube", "Missing", {0, 2, 0}, {0, 1, 0}, Expect::WholeBelow},
        {"Cube", "ZeroNormal", {0, 0.1f, 0}, {0, 0, 0}, Expect::TwoPieces},
        {"Sphere", "Equator", o, {0, 1, 0}, Expect::TwoPieces},
        {"Sphere", "Oblique", {0.1f, 0.05f, 0}, {0.3f, 1, 0.2f}, Expect::TwoPieces},
        {"Sphere", "OffCentre", {0.3f, 0, 0}, {1, 0, 0.1f}, Expect::TwoPieces},
        {"Sphere", "GrazingTop", {0, 0.499f, 0}, {0, 1, 0}, Expect::WholeBelow},
        {"Sphere", "Missing", {0, 0, -3}, {0, 0, 1}, Expect::WholeAbove},
        {"Torus", "Level", o, {0, 1, 0}, Expect::TwoPieces},
        {"Torus", "Upright", o, {1, 0, 0}, Expect::TwoPieces},
        {"Torus", "Tilted", {0, 0.05f, 0}, {0.2f, 1, 0.4f}, Expect::TwoPieces},
        {"Torus", "TangentTop", {0, 0.2f, 0}, {0, 1, 0}, Expect::WholeBelow},
        {"Star", "Across", o, {1, 0, 0}, Expect::TwoPieces},
        {"Star", "ThroughArms", {0, 0.3f, 0}, {0, 1, 0}, Expect::TwoPieces},
        {"Star", "FacePlane", o, {0, 0, 1}, Expect::TwoPieces},
        {"Star", "Oblique", {0.1f, 0, 0}, {1, 0.5f, 0.3f}, Expect::TwoPieces},
        {"Star", "AlongFrontFace", {0, 0, -0.25f}, {0, 0, 1}, Expect::WholeAbove},
        {"Plate", "Across", o, {1, 0, 0}, Expect::TwoPieces},
        {"Plate", "Diagonal", {0.1f, 0, 0}, {1, 0, 1}, Expect::TwoPieces},
        {"Plate", "Steep", o, {1, 0.05f, 0.3f}, Expect::TwoPieces},
        {"Plate", "AlongTop", {0, 0.01f, 0}, {0, 1, 0}, Expect::WholeBelow},
    };
}

// Adds nothing to its base; a separate class gives the suite its own name and its own list of
// parameters.
class HullSplitOracle : public testing::TestWithParam<SplitCase> {};

// Volume alone would miss a cap that overlaps itself or faces the wrong way, and cap area alone
// would miss a damaged surface, so a cut into two pieces is checked for both, besides being
// closed.
TEST_P(HullSplitOracle, PiecesAreClosedAndAddUp) {
    const SplitCase& c = GetParam();
    const std::shared_ptr<Mesh> mesh = MakeMesh(c.mesh);
    const double whole = InspectMesh(*mesh).volume;
    // Later checks divide by this volume, so a mesh that is inside out or open must stop the test
    // here.
    ASSERT_GT(whole, 0.0);
    Hull hull = Hull::FromMesh(*mesh);
    ASSERT_FALSE(hull.IsEmpty());
    const HullPieces parts = hull.Split(c.point, c.normal, true, {});
    EXPECT_TRUE(hull.IsEmpty()) << "the hull that was split is consumed";
    // Follows the rule Split applies to a zero normal. The area functions would otherwise have no
    // direction to measure along.
    const Vector3 n = c.normal.SqrMagnitude() > 0 ? c.normal.Normalized() : Vector3::up();

    switch (c.expect) {
        case Expect::TwoPieces: {
            // Both pieces must exist before meshes are made from them, so these two checks end the
            // test on failure.
            ASSERT_FALSE(parts.above.IsEmpty());
            ASSERT_FALSE(parts.below.IsEmpty());
            const double va = CheckSolid(parts.above, "above");
            const double vb = CheckSolid(parts.below, "below");
            EXPECT_NEAR((va + vb) / whole, 1.0, 1e-4);
            // Measured on the source mesh, which is still intact: the split consumed the hull, not
            // the mesh it was built from.
            const double section = CrossSectionArea(*mesh, c.point, n);
            ASSERT_GT(section, 0.0);
            // The lower piece lies on the negative side, so its cap faces along +n. The upper
            // piece's cap faces along -n, hence the negated normal in the next check.
            EXPECT_NEAR(CapArea(*parts.below.MakeMesh(), c.point, n) / section, 1.0, 1e-4);
            EXPECT_NEAR(CapArea(*parts.above.MakeMesh(), c.point, -n) / section, 1.0, 1e-4);
            break;
        }
        case Expect::WholeBelow:
        case Expect::WholeAbove: {
            const bool below = c.expect == Expect::WholeBelow;
            const Hull& kept = below ? parts.below : parts.above;
            EXPECT_TRUE((below ? parts.above : parts.below).IsEmpty());
            ASSERT_FALSE(kept.IsEmpty());
            EXPECT_NEAR(CheckSolid(kept, "kept") / whole, 1.0, 1e-4);
            break;
        }
    }
}

// Pieces carry their shared points, so they split again as cleanly as the first cut did.
class HullSplitAgain : public testing::TestWithParam<SplitCase> {};

// Cuts both pieces through the middle of their bounds with a slanted normal, so the second plane
// generally crosses the first cap as well as the original surface.
TEST_P(HullSplitAgain, PiecesSplitAgain) {
    const SplitCase& c = GetParam();
    Hull hull = Hull::FromMesh(*MakeMesh(c.mesh));
    HullPieces first = hull.Split(c.point, c.normal, true, {});
    // Pointers let the loop split the pieces in place. Split empties the hull it is called on, so
    // the volume and the centre have to be taken first.
    for (Hull* piece : {&first.above, &first.below}) {
        const double before = InspectMesh(*piece->MakeMesh()).volume;
        const Vector3 centre = piece->MakeMesh()->GetBounds().center;
        HullPieces second = piece->Split(centre, {0.2f, -0.7f, 0.5f}, true, {});
        // One side may come back empty, for instance as a sliver. It is skipped, and the sum then
        // has to be reached by the other side alone.
        double after = 0;
        for (const Hull* h : {&second.above, &second.below})
            if (!h->IsEmpty()) after += CheckSolid(*h, "second cut");
        EXPECT_NEAR(after / before, 1.0, 1e-4);
    }
}

// Plane names repeat between meshes, as Oblique does for the sphere and the star, so the mesh name
// is needed to keep the test names unique.
std::string CaseName(const testing::TestParamInfo<SplitCase>& p) {
    return test::ParamName(p.param.mesh, "_", p.param.plane);
}

// Leaves out planes that give a single piece, since cutting again needs both halves of the first
// cut.
std::vector<SplitCase> TwoPieceCases() {
    std::vector<SplitCase> out;
    for (const SplitCase& c : Cases())
        if (c.expect == Expect::TwoPieces) out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Meshes, HullSplitOracle, testing::ValuesIn(Cases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Meshes, HullSplitAgain, testing::ValuesIn(TwoPieceCases()), CaseName);

// Each split needs its own hull. The arrays are compared exactly, without a tolerance, because
// both normals should lead through the same arithmetic.
TEST(HullSplit, ZeroNormalIsTakenAsUp) {
    const std::shared_ptr<Mesh> mesh = MakeMesh("Torus");
    Hull a = Hull::FromMesh(*mesh), b = Hull::FromMesh(*mesh);
    const HullPieces zero = a.Split({0, 0.05f, 0}, Vector3::zero(), true, {});
    const HullPieces up = b.Split({0, 0.05f, 0}, Vector3::up(), true, {});
    EXPECT_EQ(zero.above.MakeMesh()->Vertices(), up.above.MakeMesh()->Vertices());
    EXPECT_EQ(zero.below.MakeMesh()->Triangles(), up.below.MakeMesh()->Triangles());
}

// The size check, with la and lb the parts' extents along the normal.
TEST(HullSplit, SliversAreDropped) {
    // keptVolume is a fraction of the box's volume and is scaled by the box's size in the check.
    // In the first row the parts are 0.03 and 0.97 tall, so dropping the thin one leaves 0.97. At
    // y = 0.44 the upper part is 0.06 tall and stays.
    struct Row {
        const char* what;
        Vector3 size;
        float cutY;  // plane y, normal +Y
        bool above, below;
        double keptVolume;
    };
    const Row rows[] = {
        {"a thin slab above goes", {1, 1, 1}, 0.47f, false, true, 0.97},
        {"a thin slab below goes", {1, 1, 1}, -0.47f, true, false, 0.97},
        {"just over the limit stays", {1, 1, 1}, 0.44f, true, true, 1.0},
        {"a mesh under 0.01 across leaves nothing", {0.008f, 0.008f, 0.008f}, 0.0f, false, false, 0.0},
    };
    for (const Row& row : rows) {
        Hull hull = Hull::FromMesh(*ProceduralMesh::Box(row.size));
        const HullPieces parts = hull.Split({0, row.cutY, 0}, Vector3::up(), true, {});
        EXPECT_EQ(!parts.above.IsEmpty(), row.above) << row.what;
        EXPECT_EQ(!parts.below.IsEmpty(), row.below) << row.what;
        double kept = 0;
        for (const Hull* h : {&parts.above, &parts.below})
            if (!h->IsEmpty()) kept += InspectMesh(*h->MakeMesh()).volume;
        EXPECT_NEAR(kept, row.keptVolume * row.size.x * row.size.y * row.size.z, 1e-5) << row.what;
    }
}

// Shows that the closed results elsewhere come from the caps: with filling off the cut's rim has
// open edges, while the surface has no other bad edges.
TEST(HullSplit, WithoutFillThePiecesStayOpen) {
    Hull hull = Hull::FromMesh(*MakeMesh("Sphere"));
    const HullPieces parts = hull.Split(Vector3::zero(), {1, 0.2f, 0}, false, {});
    ASSERT_FALSE(parts.above.IsEmpty());
    EXPECT_GT(InspectMesh(*parts.above.MakeMesh()).openEdges, 0);
    EXPECT_EQ(InspectMesh(*parts.above.MakeMesh()).badEdges, 0);
}

// The kind must carry over to the pieces and must not affect the result, so vertices and triangles
// are compared exactly.
TEST(HullSplit, BothKindsGiveTheSamePieces) {
    const std::shared_ptr<Mesh> mesh = MakeMesh("Star");
    Hull fast = Hull::FromMesh(*mesh, HullKind::Fast);
    Hull legacy = Hull::FromMesh(*mesh, HullKind::Legacy);
    EXPECT_EQ(legacy.Kind(), HullKind::Legacy);
    const HullPieces a = fast.Split({0.1f, 0, 0}, {1, 0.5f, 0.3f}, true, {});
    const HullPieces b = legacy.Split({0.1f, 0, 0}, {1, 0.5f, 0.3f}, true, {});
    EXPECT_EQ(b.above.Kind(), HullKind::Legacy);
    EXPECT_EQ(a.above.MakeMesh()->Vertices(), b.above.MakeMesh()->Vertices());
    EXPECT_EQ(a.below.MakeMesh()->Triangles(), b.below.MakeMesh()->Triangles());
}

TEST(HullSplit, KeepsSubmeshesAndPutsCapsWhereAsked) {
    // Two materials: the cube's four sides and its top and bottom.
    const std::shared_ptr<Mesh> box = ProceduralMesh::Box();
    // Sorts whole triangles by the normal of their first corner: facing up or down goes to ends,
    // everything else to sides.
    std::vector<uint32_t> sides, ends;
    const auto& t = box->Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const float ny = box->Normals()[t[i]].y;
        (std::fabs(ny) > 0.5f ? ends : sides)
            .insert((std::fabs(ny) > 0.5f ? ends : sides).end(), {t[i], t[i + 1], t[i + 2]});
    }
    // A submesh is a start and a count in one index array, so the triangles of a material must lie
    // together: sides first, then ends.
    std::vector<uint32_t> all = sides;
    all.insert(all.end(), ends.begin(), ends.end());
    box->SetTriangles(all, {{0, static_cast<uint32_t>(sides.size())},
                            {static_cast<uint32_t>(sides.size()), static_cast<uint32_t>(ends.size())}});
    // -1 stands for the last submesh, here the ends; 0 puts the cap among the sides and must leave
    // the ends as they were.
    for (int capInto : {-1, 0}) {
        Hull hull = Hull::FromMesh(*box);
        CapUvMapper mapper;
        mapper.subMesh = capInto;
        const HullPieces parts = hull.Split(Vector3::zero(), Vector3::up(), true, mapper);
        const std::shared_ptr<Mesh> below = parts.below.MakeMesh();
        ASSERT_EQ(below->SubMeshCount(), 2);
        // The bottom's two triangles, plus the cap when the cap goes to the last submesh.
        const uint32_t endTriangles = below->GetSubMesh(1).indexCount / 3;
        if (capInto < 0)
            EXPECT_GT(endTriangles, 2u);
        else
            EXPECT_EQ(endTriangles, 2u);
        EXPECT_EQ(InspectMesh(*below).openEdges, 0);
    }
}

// A cut nearly along a curved rim: the outline runs through corners so close to straight that ear
// clipping finds no ear and drops the last triangle; the cap must still close.
TEST(HullSplit, ANearTangentCutOfACurvedRimLeavesNoPinhole) {
    const ScopedLogCapture log;  // the ear clipper's own warning on its first try
    const std::vector<Vector2> vase = {
        {0.0f, 0.0f},   {0.14f, 0.0f},  {0.17f, 0.03f}, {0.24f, 0.16f}, {0.28f, 0.32f}, {0.25f, 0.48f},
        {0.17f, 0.62f}, {0.14f, 0.72f}, {0.17f, 0.82f}, {0.21f, 0.86f}, {0.20f, 0.88f}, {0.0f, 0.88f},
    };
    // The plane is given to full float precision because the failure depends on corners that are
    // almost in line; rounded values could give an outline that clips without trouble.
    Hull hull = Hull::FromMesh(*ProceduralMesh::Lathe(vase, 40));
    const HullPieces parts = hull.Split({0.100983754f, 0.20492512f, 0.0572497994f},
                                        {0.137931764f, 0.193699703f, -0.971316218f}, true, {});
    ASSERT_FALSE(parts.above.IsEmpty());
    const MeshReport report = InspectMesh(*parts.above.MakeMesh());
    EXPECT_EQ(report.openEdges, 0) << report.Describe();
    EXPECT_EQ(report.badEdges, 0) << report.Describe();
}

// Three inputs that must not crash or spread bad numbers: a hull with nothing in it, a mesh with
// too few vertices, and a plane whose normal is not a number.
TEST(HullSplit, EmptyAndDegenerateInput) {
    Hull empty;
    EXPECT_TRUE(empty.IsEmpty());
    const HullPieces nothing = empty.Split(Vector3::zero(), Vector3::up(), true, {});
    EXPECT_TRUE(nothing.above.IsEmpty());
    EXPECT_TRUE(nothing.below.IsEmpty());

    auto two = Mesh::Create();
    two->SetVertices({{0, 0, 0}, {1, 0, 0}});
    two->SetTriangles({0, 1, 1});
    EXPECT_TRUE(Hull::FromMesh(*two).IsEmpty()) << "fewer than 3 vertices";

    Hull cube = Hull::FromMesh(*ProceduralMesh::Box());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN component is enough to make the normal's length NaN. Read as up, the plane halves
    // the cube at y = 0, so the upper piece exists and must hold finite numbers.
    const HullPieces bad = cube.Split(Vector3::zero(), {nan, 1, 0}, true, {});
    EXPECT_FALSE(bad.above.IsEmpty()) << "a normal that is not finite reads as up";
    EXPECT_TRUE(AllFinite(*bad.above.MakeMesh()));
}

}  // namespace
}  // namespace tb
