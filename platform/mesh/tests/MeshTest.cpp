/*
 * Tests Mesh on tiny hand-made meshes whose results can be worked out on paper. Most start from
 * Quad, a unit square in the z = 0 plane, then change it through a setter or an Edit accessor and
 * read the derived data back. That checks both the recalculations and that dirty flags, version,
 * bounds and index checks keep up with edits made in place.
 */
#include <gtest/gtest.h>

#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"

namespace tb {
namespace {

std::shared_ptr<Mesh> Quad() {
    auto m = Mesh::Create("Quad");
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

TEST(Mesh, RecalculateNormalsFacesTheClockwiseSide) {
    auto m = Quad();
    m->RecalculateNormals();
    // Seen from -Z the quad runs clockwise, so it faces -Z.
    for (const Vector3& n : m->Normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST(Mesh, RecalculateNormalsWeightsByArea) {
    // A shared vertex between a big triangle facing -Z and a small one facing +Y.
    auto m = Mesh::Create();
    // Index 0 is shared. The big triangle's cross product is (0, 0, -16) and the small one's is
    // (0, 0.01, 0), so an area-weighted sum stays almost exactly -Z with a trace of +Y. An
    // unweighted average would tilt 45 degrees and fail the z check.
    m->SetVertices({{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, 0, 0.1f}, {0.1f, 0, 0}});
    m->SetTriangles({0, 1, 2, 0, 3, 4});
    m->RecalculateNormals();
    const Vector3 n = m->Normals()[0];
    EXPECT_LT(n.z, -0.99f);
    EXPECT_GT(n.y, 0.0f);
}

TEST(Mesh, TangentsFollowTheUDirection) {
    auto m = Quad();
    m->RecalculateTangents();
    ASSERT_EQ(m->Tangents().size(), 4u);
    for (const Vector4& t : m->Tangents()) {
        EXPECT_NEAR(t.x, 1.0f, 1e-5f);
        // bitangent = Cross(normal, tangent) · w must follow +v (+Y here).
        const Vector3 bitangent = Vector3::Cross(Vector3(0, 0, -1), Vector3(t.x, t.y, t.z)) * t.w;
        EXPECT_NEAR(bitangent.y, 1.0f, 1e-5f);
    }
}

TEST(Mesh, DirtyFlagsTrackEachArray) {
    auto m = Quad();
    EXPECT_TRUE(m->IsDirty(MeshArray::Vertices));
    m->ClearDirty();
    EXPECT_EQ(m->DirtyMask(), 0u);
    const uint32_t version = m->Version();
    m->EditColors().assign(4, Color::red());
    EXPECT_TRUE(m->IsDirty(MeshArray::Colors));
    EXPECT_FALSE(m->IsDirty(MeshArray::Vertices));
    EXPECT_GT(m->Version(), version);
}

TEST(Mesh, BoundsFollowEditedVertices) {
    auto m = Quad();
    // Reading the bounds before the edit matters: a value cached here and not refreshed would fail
    // the checks below.
    EXPECT_EQ(m->GetBounds().Max(), Vector3(1, 1, 0));
    m->EditVertices()[2] = {3, 5, -2};
    EXPECT_EQ(m->GetBounds().Max(), Vector3(3, 5, 0));
    EXPECT_EQ(m->GetBounds().Min(), Vector3(0, 0, -2));
}

TEST(Mesh, CloneIsDeepAndIndependent) {
    auto a = ProceduralMesh::Box();
    auto b = a->Clone();
    b->EditVertices()[0] = {9, 9, 9};
    EXPECT_NE(a->Vertices()[0], Vector3(9, 9, 9));
    EXPECT_EQ(a->Triangles(), b->Triangles());
    EXPECT_EQ(b->GpuData(), nullptr);
}

TEST(Mesh, SubMeshesAreClampedToTheIndexList) {
    auto m = Quad();
    // The second range asks for 30 indices from position 3, but the list holds 6, so 3 remain.
    m->SetTriangles({0, 1, 2, 0, 2, 3}, {{0, 3}, {3, 30}});
    EXPECT_EQ(m->SubMeshCount(), 2);
    EXPECT_EQ(m->GetSubMesh(1).indexCount, 3u);
    EXPECT_EQ(m->GetSubMesh(5).indexCount, 0u);
}

TEST(Mesh, IndicesInRangeFollowsEdits) {
    auto m = Quad();
    EXPECT_TRUE(m->IndicesInRange());
    // Four vertices allow indices 0 to 3, so 4 is out of range until a fifth vertex is added.
    m->EditTriangles()[5] = 4;
    EXPECT_FALSE(m->IndicesInRange());
    m->EditVertices().push_back({2, 2, 0});
    EXPECT_TRUE(m->IndicesInRange());
}

TEST(Mesh, NormalsSurviveBadIndicesAndDegenerateTriangles) {
    auto m = Mesh::Create();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The first triangle is collinear and has no area, and the second names vertex 7 of 3. No
    // triangle gives a usable direction, yet each normal must still have unit length.
    m->SetTriangles({0, 1, 2, 0, 1, 7});
    m->RecalculateNormals();
    ASSERT_EQ(m->Normals().size(), 3u);
    for (const Vector3& n : m->Normals()) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace tb
