/*
 * Checks the texture coordinates that raycasts report against the UVs of the mesh that would be
 * drawn in the collider's place. UvOnMesh is the reference: it intersects a ray with a mesh by
 * brute force, without the physics world. ExpectMatchesDrawnMesh casts a world ray, carries the
 * same ray into the hit collider's local space and compares the two answers. The tests place a
 * plane, a box and a sphere under turned or scaled transforms, then check that shapes without UVs
 * report none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/tests/PhysicsTestKit.h"

namespace tb::test {
namespace {

// What the drawn mesh shows where a ray (in the mesh's own frame) meets it: the nearest
// triangle's UVs weighted at the crossing, found by testing every triangle.
std::optional<Vector2> UvOnMesh(const Mesh& mesh, Vector3 origin, Vector3 direction) {
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    float best = 1e30f;
    std::optional<Vector2> uv;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // This is the Möller–Trumbore test: the crossing is solved as a + bu * e1 + bv * e2 at
        // distance d along the ray, so no plane equation is needed.
        const Vector3 a = v[t[i]], e1 = v[t[i + 1]] - a, e2 = v[t[i + 2]] - a;
        const Vector3 p = Vector3::Cross(direction, e2);
        const float det = Vector3::Dot(e1, p);
        // A determinant near zero means the ray runs parallel to the triangle or the triangle has
        // no area, and dividing by it would blow up. Taking the absolute value keeps triangles
        // seen from either side.
        if (std::fabs(det) < 1e-12f) continue;
        const Vector3 s = origin - a;
        const float bu = Vector3::Dot(s, p) / det;
        const Vector3 q = Vector3::Cross(s, e1);
        const float bv = Vector3::Dot(direction, q) / det;
        const float d = Vector3::Dot(e2, q) / det;
        // Negative weights or a sum above 1 lie outside the triangle, and d <= 0 lies behind the
        // origin. Of two triangles at the same distance the first one found stays.
        if (bu < 0 || bv < 0 || bu + bv > 1 || d <= 0 || d >= best) continue;
        best = d;
        // The first corner takes what the other two leave: bu = 0.25 and bv = 0.5 give it 0.25.
        uv = mesh.UV()[t[i]] * (1 - bu - bv) + mesh.UV()[t[i + 1]] * bu + mesh.UV()[t[i + 2]] * bv;
    }
    return uv;
}

class TextureCoordTest : public ::testing::Test, public PhysicsWorldTest {
protected:
    SceneObject* Place(const char* name, Vector3 position, Vector3 euler, Vector3 scale) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        o->GetTransform().SetLocalScale(scale);
        return o;
    }
    // Casts from `from` towards `to` and compares with the mesh drawn at the collider.
    void ExpectMatchesDrawnMesh(const Mesh& mesh, Vector3 from, Vector3 to, Vector3 meshOffset,
                                float tolerance) {
        RaycastHit hit;
        // A failed ASSERT leaves only this helper, so the calling test goes on with its next
        // point.
        ASSERT_TRUE(Physics::Raycast(from, (to - from).Normalized(), hit, 100.0f));
        ASSERT_TRUE(hit.hasTextureCoord);
        const Transform& t = hit.collider->GetTransform();
        const Vector3 o = t.InverseTransformPoint(from) - meshOffset;
        // Both ends go through the inverse transform and are then subtracted, so the direction
        // picks up the scale as well as the turn. Under a stretched transform, turning the world
        // direction alone would aim the local ray elsewhere. The offset cancels out here but is
        // needed in the origin, because the mesh is built around its own centre.
        const Vector3 d = t.InverseTransformPoint(to) - meshOffset - o;
        const auto expected = UvOnMesh(mesh, o, d.Normalized());
        ASSERT_TRUE(expected.has_value());
        EXPECT_NEAR(hit.textureCoord.x, expected->x, tolerance)
            << "towards " << to.x << " " << to.y << " " << to.z;
        EXPECT_NEAR(hit.textureCoord.y, expected->y, tolerance)
            << "towards " << to.x << " " << to.y << " " << to.z;
    }
};

// A triangle mesh reports its UVs at the hit, through a turned, stretched, moved transform.
TEST_F(TextureCoordTest, MeshCollidersReportTheHitTrianglesUvs) {
    const auto plane = ProceduralMesh::Plane(4, 2, 5, 3);
    SceneObject* o = Place("Sheet", {1, 2, 3}, {0, 30, 0}, {2, 1, 3});
    o->AddComponent<MeshCollider>()->SetSharedMesh(plane);
    for (const Vector2 local :
         {Vector2(0, 0), Vector2(1.3f, -0.6f), Vector2(-1.9f, 0.95f), Vector2(0.4f, 0.3f)}) {
        const Vector3 at = o->GetTransform().TransformPoint({local.x, 0, local.y});
        // The ray leans slightly but still passes through the chosen point, so the expected UV
        // does not depend on the slant.
        ExpectMatchesDrawnMesh(*plane, at + Vector3(0.1f, 5, -0.2f), at, {}, 1e-4f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 5, 0), Vector3::down(), hit, 100.0f));
        // A second check that does not rely on UvOnMesh: the sheet is 4 by 2 around its origin, so
        // local (1.3, -0.6) must give 1.3 / 4 + 0.5 = 0.825 and -0.6 / 2 + 0.5 = 0.2.
        EXPECT_NEAR(hit.textureCoord.x, local.x / 4 + 0.5f, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, local.y / 2 + 0.5f, 1e-4f);
        const Vector3 b = hit.barycentricCoordinate;
        EXPECT_NEAR(b.x + b.y + b.z, 1.0f, 1e-5f);
        EXPECT_GE(std::min({b.x, b.y, b.z}), -1e-5f);
    }
}

// Boxes and spheres report what ProceduralMesh::Box and UvSphere show there, on every face.
TEST_F(TextureCoordTest, BoxesAndSpheresReportTheirProceduralMeshesUvs) {
    const Vector3 size(2, 1, 0.5f), centre(0.5f, 0, 0);
    SceneObject* crate = Place("Crate", {0, 0, 10}, {10, 90, 0}, {1, 1.5f, 1});
    auto* box = crate->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    const auto boxMesh = ProceduralMesh::Box(size);
    const Transform& ct = crate->GetTransform();
    for (const Vector3 local : {Vector3(1, 0.2f, 0.1f), Vector3(-1, -0.3f, 0), Vector3(0.3f, 1, -0.1f),
                                Vector3(-0.2f, -1, 0.1f), Vector3(0.4f, 0.1f, 1), Vector3(-0.6f, 0.3f, -1)}) {
        // A point on a face (the axis at ±1 is the face), approached along the face's normal.
        const Vector3 onBox = Vector3::Scale(local, size * 0.5f) + centre;
        // Exactly one coordinate of each sample is ±1, so this is the unit normal of that one
        // face.
        const Vector3 outward =
            Vector3(std::fabs(local.x) == 1 ? local.x : 0, std::fabs(local.y) == 1 ? local.y : 0,
                    std::fabs(local.z) == 1 ? local.z : 0);
        const Vector3 to = ct.TransformPoint(onBox);
        const Vector3 from = ct.TransformPoint(onBox + outward * 3 + Vector3(0.05f, 0.03f, 0.02f));
        ExpectMatchesDrawnMesh(*boxMesh, from, to, centre, 1e-4f);
    }

    SceneObject* ball = Place("Ball", {5, 0, 0}, {0, 0, 20}, {1, 1, 1});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    const auto sphereMesh = ProceduralMesh::UvSphere(0.5f, 128, 64);
    for (const Vector3 dir : {Vector3(0, 0, -1), Vector3(0.3f, 0.5f, -0.8f), Vector3(-0.7f, -0.2f, 0.4f),
                              Vector3(0.2f, 0.9f, 0.1f)}) {
        const Vector3 to = ball->GetTransform().TransformPoint(dir.Normalized() * 0.5f);
        // The tolerance is wider than for the box because the drawn sphere is made of flat facets,
        // which only approximate the round collider.
        ExpectMatchesDrawnMesh(
            *sphereMesh, to + ball->GetTransform().TransformDirection(dir.Normalized()) * 3, to, {}, 4e-3f);
    }
}

TEST_F(TextureCoordTest, ShapesWithoutUvsReportNone) {
    SceneObject* pill = Place("Pill", {0, 0, 5}, {}, {1, 1, 1});
    pill->AddComponent<CapsuleCollider>();
    SceneObject* bare = Place("Bare", {0, 0, 10}, {}, {1, 1, 1});
    // The quad gets vertices and triangles but no UVs, so a mesh collider alone is not enough to
    // have a texture coordinate.
    auto quad = Mesh::Create("Quad");
    quad->SetVertices({{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    bare->AddComponent<MeshCollider>()->SetSharedMesh(quad);
    for (float z : {5.0f, 10.0f}) {
        RaycastHit hit;
        // Each ray starts 5 in front of its target. The first reaches from z = 0 to 5.4 and stops
        // short of the quad at 10; the second reaches from 5 to 10.9.
        ASSERT_TRUE(Physics::Raycast({0, 0, z - 5}, Vector3::forward(), hit, 4.9f + 0.1f * z));
        EXPECT_FALSE(hit.hasTextureCoord);
        EXPECT_EQ(hit.textureCoord, Vector2::zero());
    }
}

}  // namespace
}  // namespace tb::test
