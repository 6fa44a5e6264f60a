#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <tuple>

#include "platform/base/ScopedLogCapture.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshCheck.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"

namespace tb {
namespace {

std::vector<Vector2> CircleLoop(Vector2 centre, float r, int n) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        out.emplace_back(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
    }
    return out;
}

std::vector<Vector2> Square(float half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

std::vector<Vector2> Star(int points, float outer, float inner) {
    std::vector<Vector2> out;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(points) + Mathf::PI * 0.5f;
        const float r = i % 2 == 0 ? outer : inner;
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

// A U with a slot `gap` wide between its arms.
std::vector<Vector2> Fork(float gap) {
    const float g = gap * 0.5f;
    return {{-1, -1}, {1, -1}, {1, 1}, {g, 1}, {g, -0.2f}, {-g, -0.2f}, {-g, 1}, {-1, 1}};
}

std::shared_ptr<Mesh> ExtrudeLoop(const std::vector<Vector2>& outline, float depth, float bevel, int segments,
                                  std::vector<std::vector<Vector2>> holes = {}) {
    ExtrudeOptions o;
    o.depth = depth;
    o.bevelRadius = bevel;
    o.bevelSegments = segments;
    return ProceduralMesh::Extrude(outline, holes, o);
}

// Welded position → every normal found there.
std::map<std::tuple<long, long, long>, std::vector<Vector3>> NormalsByPosition(const Mesh& mesh) {
    std::map<std::tuple<long, long, long>, std::vector<Vector3>> out;
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        const Vector3 p = mesh.Vertices()[i];
        out[{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}].push_back(
            mesh.Normals()[i]);
    }
    return out;
}

float WidestSpread(const std::vector<Vector3>& normals) {
    float widest = 0;
    for (const Vector3& a : normals) {
        for (const Vector3& b : normals) widest = std::max(widest, Vector3::Angle(a, b));
    }
    return widest;
}

// The largest angle between a triangle's face and the normal one of its corners carries.
float WorstNormalDeviation(const Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& t = mesh.Triangles();
    float worst = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        for (int k = 0; k < 3; ++k)
            worst = std::max(worst, Vector3::Angle(face, n[t[i + static_cast<size_t>(k)]]));
    }
    return worst;
}

struct Solid {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    double volume;  // < 0: not checked
    double tolerance;
};

class Solids : public testing::TestWithParam<Solid> {};

// Closed, every edge between two faces once each way, outward, nothing degenerate, unit normals,
// every face agreeing with its normals, and the volume the shape should enclose.
TEST_P(Solids, AreWatertightOutwardAndClean) {
    const auto mesh = GetParam().make();
    ASSERT_GT(mesh->Triangles().size(), 0u);
    const MeshReport report = InspectMesh(*mesh);
    EXPECT_TRUE(report.IsSolid()) << GetParam().name << ": " << report.Describe();
    EXPECT_LT(WorstNormalDeviation(*mesh), 90.0f)
        << GetParam().name << ": a face is wound against its normals";
    EXPECT_EQ(mesh->UV().size(), mesh->Vertices().size());
    EXPECT_EQ(mesh->Tangents().size(), mesh->Vertices().size());
    if (GetParam().volume >= 0) {
        EXPECT_NEAR(report.volume, GetParam().volume, GetParam().volume * GetParam().tolerance)
            << GetParam().name;
    }
}

// A quarter-round bevel on a circle of radius R cuts away r²(1 - π/4) of cross-section at each
// rim, whose centroid sits 0.2234 r inside the wall.
double BevelledDiscVolume(double R, double depth, double r, int points) {
    const double area = 0.5 * points * R * R * std::sin(2 * Mathf::PI / points);
    return area * depth - 2 * r * r * (1 - Mathf::PI / 4) * 2 * Mathf::PI * (R - 0.2234 * r);
}

// A bar of 0.2 × 0.1 round a square path with mitred corners: centre line length × cross-section.
std::shared_ptr<Mesh> Frame() {
    const std::vector<Vector3> path = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    SweepOptions o;
    o.closedPath = true;
    return ProceduralMesh::Sweep(SweepProfile::Rectangle({0.1f, 0.05f}), path, o);
}

INSTANTIATE_TEST_SUITE_P(
    Modelling, Solids,
    testing::Values(
        Solid{"ExtrudeSquare", [] { return ExtrudeLoop(Square(1), 0.5f, 0, 1); }, 2.0, 1e-5},
        Solid{"ExtrudeBevelledDisc64x8",
              [] {
                  return ExtrudeLoop(CircleLoop({0, 0}, 1, 64), 0.4f, 0.1f, 8);
              },
              BevelledDiscVolume(1, 0.4, 0.1, 64), 3e-3},
        Solid{"ExtrudeFullyRoundDisc",
              [] {
                  return ExtrudeLoop(CircleLoop({0, 0}, 1, 48), 0.3f, 0.15f, 6);
              },
              BevelledDiscVolume(1, 0.3, 0.15, 48), 3e-3},
        Solid{"ExtrudeStarWithHoles",
              [] {
                  return ExtrudeLoop(Star(5, 2, 1), 0.5f, 0.08f, 4,
                                     {CircleLoop({0, 0}, 0.4f, 20), CircleLoop({0, 1.2f}, 0.2f, 12)});
              },
              -1, 0},
        Solid{"ExtrudeSquareBevelMitred", [] { return ExtrudeLoop(Square(1), 0.5f, 0.1f, 3); }, -1, 0},
        Solid{"ExtrudeForkNarrowedBevel", [] { return ExtrudeLoop(Fork(1.8f), 0.6f, 0.3f, 4); }, -1, 0},
        Solid{"ExtrudeWithRepeatedAndBadPoints",
              [] {
                  std::vector<Vector2> loop = Square(1);
                  loop.insert(loop.begin() + 2, loop[1]);
                  loop.push_back({std::numeric_limits<float>::quiet_NaN(), 0});
                  loop.push_back(loop[0]);
                  return ExtrudeLoop(loop, 1, 0.1f, 2);
              },
              -1, 0},
        Solid{"PillSlab", [] { return ProceduralMesh::PillSlab(3, 1, 0.4f, 6); }, -1, 0},
        Solid{"StraightTube",
              [] {
                  const std::vector<Vector3> path = {{0, 0, 0}, {0, 0, 2}};
                  return ProceduralMesh::Tube(path, 0.5f, 32);
              },
              0.25 * 16 * std::sin(2 * Mathf::PI / 32) * 2, 1e-4},
        Solid{"Ring", [] { return ProceduralMesh::Tube(SweepPath::Circle(1, 96), 0.2f, 16, true); },
              // Pappus, with the polygons' shrinkage.
              0.04 * 8 * std::sin(2 * Mathf::PI / 16) * 2 * Mathf::PI, 2e-3},
        Solid{"MitredFrame", Frame, 8 * 0.2 * 0.1, 1e-4},
        Solid{"CableThroughPoints",
              [] {
                  const std::vector<Vector3> pts = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 1}, {3, 2, 3}};
                  return ProceduralMesh::Tube(SweepPath::Smooth(pts, 10), 0.08f, 12);
              },
              -1, 0},
        Solid{"ScrewThread",
              [] {
                  SweepOptions o;
                  o.up = Vector3::up();
                  const std::vector<Vector2> tooth = {{-0.05f, -0.04f}, {0.05f, -0.04f}, {0.0f, 0.05f}};
                  return ProceduralMesh::Sweep(tooth, SweepPath::Helix(0.5f, 0.12f, 4), o);
              },
              -1, 0},
        Solid{"TaperedTail",
              [] {
                  SweepOptions o;
                  o.scale = [](float along) { return 1.0f - 0.8f * along; };
                  const std::vector<Vector3> path = {{0, 0, 0}, {0, 0.5f, 0.5f}, {0, 0.6f, 1.5f}};
                  return ProceduralMesh::Sweep(SweepProfile::Circle(0.3f, 20), SweepPath::Smooth(path, 12),
                                               o);
              },
              -1, 0},
        Solid{"MergedBoxes",
              [] {
                  const std::vector<MeshPart> parts = {
                      {ProceduralMesh::Box(Vector3::one()), Matrix4x4::Translate({2, 0, 0}), std::nullopt, 0},
                      {ProceduralMesh::Box(Vector3::one()),
                       Matrix4x4::TRS({-2, 0, 0}, Quaternion::Euler(0, 30, 0), {-1, 1, 2}), std::nullopt, 1},
                  };
                  return MergeMeshes(parts);
              },
              3.0, 1e-5}),
    [](const testing::TestParamInfo<Solid>& p) { return std::string(p.param.name); });

TEST(MeshCheck, FindsHolesFlipsAndDegenerateTriangles) {
    auto box = ProceduralMesh::Box(Vector3::one());
    EXPECT_TRUE(InspectMesh(*box).IsSolid());
    EXPECT_NEAR(InspectMesh(*box).volume, 1.0, 1e-6);

    auto holed = box->Clone();
    holed->EditTriangles().resize(holed->Triangles().size() - 3);
    EXPECT_EQ(InspectMesh(*holed).openEdges, 3);

    auto flipped = box->Clone();
    std::swap(flipped->EditTriangles()[0], flipped->EditTriangles()[1]);
    EXPECT_GT(InspectMesh(*flipped).badEdges, 0);
    EXPECT_FALSE(InspectMesh(*flipped).IsSolid());

    auto thin = box->Clone();
    thin->EditTriangles().insert(thin->EditTriangles().end(), {0, 0, 1});
    EXPECT_EQ(InspectMesh(*thin).degenerateTriangles, 1);

    auto unnormal = box->Clone();
    unnormal->EditNormals()[3] = Vector3(0, 2, 0);
    EXPECT_EQ(InspectMesh(*unnormal).badNormals, 1);
}

// Smooth across a rounded bevel and round an outline sampled finely; split (hard) where a flat
// face meets a sharp side and down outline corners past the crease angle.
TEST(Extrude, NormalsAreSmoothOnTheBevelAndHardAtSharpEdges) {
    for (const auto& [pos, normals] :
         NormalsByPosition(*ExtrudeLoop(CircleLoop({0, 0}, 1, 64), 0.4f, 0.1f, 8))) {
        ASSERT_LT(WidestSpread(normals), 0.5f) << "a crease on a bevelled disc";
    }
    int creased = 0;
    for (const auto& [pos, normals] :
         NormalsByPosition(*ExtrudeLoop(CircleLoop({0, 0}, 1, 64), 0.4f, 0, 1))) {
        const float spread = WidestSpread(normals);
        ASSERT_TRUE(spread < 0.5f || std::fabs(spread - 90.0f) < 0.5f) << spread;
        creased += spread > 45.0f;
    }
    EXPECT_EQ(creased, 128) << "each rim point of a sharp disc is creased";

    // A bevelled square: smooth where bevel meets face, creased down the four mitred corners.
    int corners = 0;
    for (const auto& [pos, normals] : NormalsByPosition(*ExtrudeLoop(Square(1), 0.5f, 0.1f, 4))) {
        const float spread = WidestSpread(normals);
        if (spread > 0.5f) {
            ++corners;
            EXPECT_NEAR(std::labs(std::get<0>(pos)), std::labs(std::get<1>(pos)), 2)
                << "crease off the mitre";
        }
    }
    // 4 corners × the 8 bevel rings off the faces (on a face's rim both sides face out of the face).
    EXPECT_EQ(corners, 4 * (2 * 4));
}

// One texel density everywhere: each triangle's UV area over its area is 1 / uvScale².
TEST(Extrude, UvsKeepOneDensityOnFacesAndSides) {
    ExtrudeOptions o;
    o.depth = 0.3f;
    o.uvScale = 0.5f;
    const std::vector<Vector2> outline = {{0, 0}, {2, 0}, {2, 1}, {1, 1.5f}, {0, 1}};
    const auto mesh = ProceduralMesh::Extrude(outline, {}, o);
    const auto& v = mesh->Vertices();
    const auto& uv = mesh->UV();
    const auto& t = mesh->Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const float area = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).Magnitude();
        const Vector2 a = uv[t[i + 1]] - uv[t[i]], b = uv[t[i + 2]] - uv[t[i]];
        EXPECT_NEAR(std::fabs(a.x * b.y - a.y * b.x) / area, 4.0f, 1e-3f);
    }
    // The front face reads as drawn from the camera's side, the back as drawn from behind.
    for (size_t i = 0; i < v.size(); ++i) {
        if (mesh->Normals()[i].z < -0.99f) {
            EXPECT_NEAR(uv[i].x, v[i].x / 0.5f, 1e-4f);
        }
        if (mesh->Normals()[i].z > 0.99f) {
            EXPECT_NEAR(uv[i].x, (2.0f - v[i].x) / 0.5f, 1e-4f);
        }
        if (std::fabs(mesh->Normals()[i].z) > 0.99f) {
            EXPECT_NEAR(uv[i].y, v[i].y / 0.5f, 1e-4f);
        }
    }
}

// A card: the faces on submeshes of their own with the picture fitted to them, the edge apart.
TEST(Extrude, SeparateFacesCarryAFittedPicture) {
    ExtrudeOptions o;
    o.depth = 0.05f;
    o.bevelRadius = 0.02f;
    o.separateFaces = true;
    o.fitFaceUvs = true;
    const std::vector<Vector2> card = {{-0.3f, -0.4f}, {0.3f, -0.4f}, {0.3f, 0.4f}, {-0.3f, 0.4f}};
    const auto mesh = ProceduralMesh::Extrude(card, {}, o);
    ASSERT_EQ(mesh->SubMeshCount(), 3);
    EXPECT_TRUE(InspectMesh(*mesh).IsSolid());
    for (int sub = 1; sub <= 2; ++sub) {
        const SubMeshDescriptor d = mesh->GetSubMesh(sub);
        ASSERT_GT(d.indexCount, 0u);
        Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
        for (uint32_t k = d.indexStart; k < d.indexStart + d.indexCount; ++k) {
            const uint32_t i = mesh->Triangles()[k];
            EXPECT_FLOAT_EQ(mesh->Normals()[i].z, sub == 1 ? -1.0f : 1.0f);
            lo = Vector2::Min(lo, mesh->UV()[i]);
            hi = Vector2::Max(hi, mesh->UV()[i]);
        }
        EXPECT_NEAR(lo.x, 0.0f, 1e-5f);
        EXPECT_NEAR(lo.y, 0.0f, 1e-5f);
        EXPECT_NEAR(hi.x, 1.0f, 1e-5f);
        EXPECT_NEAR(hi.y, 1.0f, 1e-5f);
    }
    EXPECT_EQ(mesh->GetSubMesh(0).indexStart + mesh->GetSubMesh(0).indexCount,
              mesh->GetSubMesh(1).indexStart);
}

// A needle-sharp point (a heart's dip, its points bunched at the cusp) takes the bevel only as
// far as it can: there alone the face's edge comes in less, and nowhere does the bevel fold.
TEST(Extrude, ASharpPointNarrowsTheBevelThereAlone) {
    std::vector<Vector2> heart;
    for (int i = 0; i < 48; ++i) {
        const float t = 2.0f * Mathf::PI * static_cast<float>(i) / 48.0f;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart.emplace_back(x * 0.02f, y * 0.02f);
    }
    ScopedLogCapture log;
    const auto mesh = ExtrudeLoop(CircleLoop({0, 0}, 1.0f, 96), 0.3f, 0.1f, 4, {heart});
    EXPECT_TRUE(InspectMesh(*mesh).IsSolid()) << InspectMesh(*mesh).Describe();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Extrude"), 0u) << "no thin part: nothing to narrow as a whole";
    // The outer rim's face edge is a full bevel in.
    float rim = 0;
    for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
        const Vector3 p = mesh->Vertices()[i];
        if (mesh->Normals()[i].z < -0.999f) rim = std::max(rim, std::hypot(p.x, p.y));
    }
    EXPECT_NEAR(rim, 0.9f * std::cos(Mathf::PI / 96), 2e-3f);
}

TEST(Extrude, AThinArmNarrowsTheBevelInsteadOfFolding) {
    // The fork's arms are 0.1 wide: a 0.4 bevel from both sides would turn their faces inside out.
    const auto mesh = ExtrudeLoop(Fork(1.8f), 0.8f, 0.4f, 4);
    EXPECT_TRUE(InspectMesh(*mesh).IsSolid());
    int armFace = 0;
    for (size_t i = 0; i < mesh->Vertices().size(); ++i) {
        const Vector3 p = mesh->Vertices()[i];
        if (std::fabs(mesh->Normals()[i].z) < 0.999f || p.y < 0.5f) continue;
        ++armFace;
        EXPECT_GT(std::fabs(p.x), 0.9f);
        EXPECT_LT(std::fabs(p.x), 1.0f);
    }
    EXPECT_GT(armFace, 0);
}

TEST(Extrude, BadOutlinesGiveAnEmptyMeshAndAnError) {
    struct Bad {
        const char* name;
        std::vector<Vector2> outline;
        std::vector<std::vector<Vector2>> holes;
        float depth;
    };
    const std::vector<Bad> cases = {
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {}, 1},
        {"two points", {{0, 0}, {1, 1}}, {}, 1},
        {"no area", {{0, 0}, {1, 0}, {2, 0}}, {}, 1},
        {"no depth", Square(1), {}, 0},
        {"hole outside", Square(1), {CircleLoop({3, 0}, 0.5f, 8)}, 1},
        {"hole across the edge", Square(1), {CircleLoop({1, 0}, 0.5f, 8)}, 1},
        {"hole in a hole", Square(1), {CircleLoop({0, 0}, 0.8f, 12), CircleLoop({0, 0}, 0.2f, 8)}, 1},
    };
    for (const Bad& c : cases) {
        ScopedLogCapture log;
        ExtrudeOptions o;
        o.depth = c.depth;
        const auto mesh = ProceduralMesh::Extrude(c.outline, c.holes, o);
        EXPECT_EQ(mesh->VertexCount(), 0) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, "Extrude"), 1u) << c.name;
    }
}

// Carried without twisting: along a curve in the XZ plane with up = +Y, the profile's x axis
// stays +Y everywhere, so a flat bar stays flat.
TEST(Sweep, APlanarPathCarriesTheProfileWithoutTwisting) {
    std::vector<Vector3> path;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;
        path.emplace_back(4 * t, 0.0f, std::sin(6.0f * t) * 1.5f);
    }
    const auto mesh = ProceduralMesh::Sweep(SweepProfile::Rectangle({0.3f, 0.05f}), path);
    for (const Vector3& p : mesh->Vertices()) ASSERT_NEAR(std::fabs(p.y), 0.3f, 1e-4f);
}

TEST(Sweep, TwistTurnsTheEndAndAClosedPathMeetsItselfUntwisted) {
    SweepOptions o;
    o.twist = 90;
    o.capStart = o.capEnd = false;
    const std::vector<Vector3> line = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    const auto twisted = ProceduralMesh::Sweep(SweepProfile::Rectangle({0.5f, 0.1f}), line, o);
    for (const Vector3& p : twisted->Vertices()) {
        if (p.z < 1e-6f) {
            EXPECT_NEAR(std::fabs(p.y), 0.5f, 1e-4f);
        }
        if (p.z > 2 - 1e-6f) {
            EXPECT_NEAR(std::fabs(p.x), 0.5f, 1e-4f);
        }
    }
    // Once round a trefoil knot a carried frame comes back turned by about 127°; the turn is spread
    // out along the loop, so no segment (the last one included) shows a sudden twist of the bar.
    std::vector<Vector3> saddle;
    for (int i = 0; i < 120; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / 120.0f;
        saddle.emplace_back(std::sin(a) + 2 * std::sin(2 * a), std::cos(a) - 2 * std::cos(2 * a),
                            -std::sin(3 * a));
    }
    SweepOptions ring;
    ring.closedPath = true;
    const auto bar = ProceduralMesh::Sweep(SweepProfile::Rectangle({0.06f, 0.06f}), saddle, ring);
    EXPECT_TRUE(InspectMesh(*bar).IsSolid()) << InspectMesh(*bar).Describe();
    EXPECT_LT(WorstNormalDeviation(*bar), 6.0f);
}

// A tube that narrows leans its normals back along the path by the slope of its side.
TEST(Sweep, NormalsFollowATaperedSide) {
    SweepOptions o;
    o.scale = [](float along) { return 1.0f - along; };
    o.capStart = o.capEnd = false;
    const std::vector<Vector3> line = {{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 1}};
    const auto cone = ProceduralMesh::Sweep(SweepProfile::Circle(0.5f, 48), line, o);
    EXPECT_LT(WorstNormalDeviation(*cone), 5.0f);
    for (const Vector3& n : cone->Normals()) EXPECT_NEAR(n.z, std::sin(std::atan(0.5f)), 1e-3f);
}

TEST(Sweep, BadInputGivesAnEmptyMeshAndAnError) {
    const std::vector<Vector3> line = {{0, 0, 0}, {0, 0, 1}};
    const std::vector<Vector3> point = {{1, 1, 1}, {1, 1, 1}};
    const std::vector<Vector2> bowTie = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    const std::vector<Vector2> pair = {{0, 0}, {1, 0}};
    ScopedLogCapture log;
    EXPECT_EQ(ProceduralMesh::Sweep(SweepProfile::Circle(1, 8), point)->VertexCount(), 0);
    EXPECT_EQ(ProceduralMesh::Sweep(bowTie, line)->VertexCount(), 0);
    EXPECT_EQ(ProceduralMesh::Sweep(pair, line)->VertexCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "Sweep"), 3u);
    // The same two points as an open profile are a ribbon.
    SweepOptions open;
    open.closedProfile = false;
    EXPECT_EQ(ProceduralMesh::Sweep(pair, line, open)->Triangles().size(), 6u);
}

// Colours, submeshes, mirrored parts and normals under non-uniform scale.
TEST(MergeMeshes, KeepsEachPartsShapeColourAndMaterial) {
    const auto sphere = ProceduralMesh::IcoSphere(0.5f, 2);
    const Color red(1, 0, 0), blue(0, 0, 1);
    const std::vector<MeshPart> parts = {
        {sphere, Matrix4x4::TRS({0, 3, 0}, Quaternion::identity(), {2, 1, 1}), red, 1},
        {ProceduralMesh::Box(Vector3::one()), Matrix4x4::Scale({-1, 1, 1}), blue, 0},
        {nullptr, Matrix4x4::identity(), std::nullopt, 0},
        {sphere, Matrix4x4::Scale({1, 0, 1}), std::nullopt, 0},
    };
    ScopedLogCapture log;
    const auto merged = MergeMeshes(parts, "Prop");
    EXPECT_EQ(log.Count(LogLevel::Warning, "MergeMeshes"), 2u);
    ASSERT_EQ(merged->SubMeshCount(), 2);
    // The box (submesh 0) comes first whatever the order given.
    const size_t boxVerts = ProceduralMesh::Box(Vector3::one())->Vertices().size();
    EXPECT_EQ(merged->GetSubMesh(0).indexCount, ProceduralMesh::Box(Vector3::one())->Triangles().size());
    EXPECT_EQ(merged->GetSubMesh(1).indexStart, merged->GetSubMesh(0).indexCount);
    EXPECT_EQ(merged->GetSubMesh(1).indexCount, sphere->Triangles().size());
    ASSERT_EQ(merged->Colors().size(), merged->Vertices().size());
    EXPECT_EQ(merged->Colors().front(), blue);
    EXPECT_EQ(merged->Colors().back(), red);
    EXPECT_TRUE(InspectMesh(*merged).IsSolid()) << InspectMesh(*merged).Describe();
    // An ellipsoid's normal at p is along (x / a², y / b², z / c²).
    for (size_t i = boxVerts; i < merged->Vertices().size(); ++i) {
        const Vector3 p = merged->Vertices()[i] - Vector3(0, 3, 0);
        const Vector3 expected(p.x / 1.0f, p.y / 0.25f, p.z / 0.25f);
        EXPECT_LT(Vector3::Angle(merged->Normals()[i], expected), 0.5f);
    }
}

}  // namespace
}  // namespace tb
