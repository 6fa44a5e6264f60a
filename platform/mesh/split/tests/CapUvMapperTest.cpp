#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/Hull.h"

namespace tb {
namespace {

// The cap of the part below a cut by +X through the origin: its vertices are the ones at x = 0
// whose normal is the cap's.
std::vector<int> CapVertices(const Mesh& mesh, Vector3 capNormal) {
    std::vector<int> out;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        if (std::fabs(mesh.Vertices()[static_cast<size_t>(i)].x) < 1e-6f &&
            Vector3::Dot(mesh.Normals()[static_cast<size_t>(i)], capNormal) > 0.999f)
            out.push_back(i);
    }
    return out;
}

TEST(CapUvMapper, WorldPlanarFollowsTheWorld) {
    // A cube turned and moved in the world: the cap's texture is where the world put it.
    const Matrix4x4 toWorld = Matrix4x4::TRS({5, 1, -2}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    CapUvMapper mapper;
    mapper.localToWorld = toWorld;
    mapper.scale = 0.5f;
    mapper.offset = {0.25f, 0.0f};
    Hull hull = Hull::FromMesh(*ProceduralMesh::Box());
    const std::shared_ptr<Mesh> below =
        hull.Split(Vector3::zero(), Vector3::right(), true, mapper).below.MakeMesh();
    const std::vector<int> cap = CapVertices(*below, Vector3::right());
    ASSERT_GE(cap.size(), 4u);
    // Local +X turned by 90° about Y is world -Z: the cap faces -Z in the world, and lies in
    // world x and y, v growing with world y.
    for (int i : cap) {
        const Vector3 w = toWorld.MultiplyPoint3x4(below->Vertices()[static_cast<size_t>(i)]);
        const Vector2 uv = below->UV()[static_cast<size_t>(i)];
        EXPECT_NEAR(uv.y, w.y * 0.5f, 1e-5f);
        EXPECT_NEAR(std::fabs(uv.x - 0.25f), std::fabs(w.x * 0.5f), 1e-5f);
        const Vector4 t = below->Tangents()[static_cast<size_t>(i)];
        const Vector3 tangent(t.x, t.y, t.z);
        EXPECT_NEAR(Vector3::Dot(tangent, Vector3::right()), 0.0f, 1e-5f) << "in the cap's plane";
        EXPECT_NEAR(tangent.Magnitude(), 1.0f, 1e-5f);
        // The bitangent the renderer derives points where v grows: world up is local up.
        const Vector3 bitangent = Vector3::Cross(Vector3::right(), tangent) * t.w;
        EXPECT_GT(bitangent.y, 0.99f);
    }
}

TEST(CapUvMapper, TargetRegionFitsTheCapInside) {
    CapUvMapper mapper;
    mapper.kind = CapUvMapper::Kind::TargetRegion;
    mapper.target = Rect(0.5f, 0.0f, 0.5f, 0.25f);
    // A cut across a long bar: the cap is 0.4 wide and 1.2 tall, so its height fills the region's.
    Hull hull = Hull::FromMesh(*ProceduralMesh::Box({2.0f, 1.2f, 0.4f}));
    const std::shared_ptr<Mesh> below =
        hull.Split(Vector3::zero(), Vector3::right(), true, mapper).below.MakeMesh();
    const std::vector<int> cap = CapVertices(*below, Vector3::right());
    ASSERT_GE(cap.size(), 4u);
    float lo = 1, hi = 0, left = 1, right = 0;
    for (int i : cap) {
        const Vector2 uv = below->UV()[static_cast<size_t>(i)];
        EXPECT_GE(uv.x, 0.5f - 1e-5f);
        EXPECT_LE(uv.x, 1.0f + 1e-5f);
        lo = std::min(lo, uv.y);
        hi = std::max(hi, uv.y);
        left = std::min(left, uv.x);
        right = std::max(right, uv.x);
    }
    EXPECT_NEAR(lo, 0.0f, 1e-5f);
    EXPECT_NEAR(hi, 0.25f, 1e-5f);
    EXPECT_NEAR((right - left) / (hi - lo), 0.4f / 1.2f, 1e-4f) << "proportions kept";
    EXPECT_NEAR(0.5f * (left + right), 0.75f, 1e-5f) << "centred";
}

TEST(CapUvMapper, CapsTakeTheirColourWhereTheMeshHasColours) {
    const std::shared_ptr<Mesh> box = ProceduralMesh::Box();
    box->SetColors(std::vector<Color>(static_cast<size_t>(box->VertexCount()), Color::red()));
    CapUvMapper mapper;
    mapper.capColor = Color(0.9f, 0.8f, 0.6f, 1.0f);
    Hull hull = Hull::FromMesh(*box);
    const std::shared_ptr<Mesh> below =
        hull.Split(Vector3::zero(), Vector3::right(), true, mapper).below.MakeMesh();
    for (int i : CapVertices(*below, Vector3::right()))
        EXPECT_EQ(below->Colors()[static_cast<size_t>(i)], mapper.capColor);
}

}  // namespace
}  // namespace tb
