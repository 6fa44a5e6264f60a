/*
 * Works out the texture coordinate of a hit from the kind of collider it struck. FillTextureCoord
 * takes the world point into the collider's local space; a mesh hit is then placed within its
 * triangle and blends the three corners' coordinates, while boxes and spheres pass the local point
 * to ProceduralMesh's mappings. For other colliders, or none, the hit stays as it came in.
 */
#include "platform/physics/detail/HitTextureCoord.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SphereCollider.h"

namespace tb::detail {

namespace {

// Barycentric coordinates of p projected onto triangle (a, b, c); false for a degenerate one.
bool Barycentric(Vector3 p, Vector3 a, Vector3 b, Vector3 c, Vector3& out) {
    // Solves p - a = v * v0 + w * v1 through dot products. For a (0,0,0), b (2,0,0), c (0,2,0) and
    // p (1,0.5,0) this gives v 0.5, w 0.25 and 0.25 left for a.
    const Vector3 v0 = b - a, v1 = c - a, v2 = p - a;
    const double d00 = Vector3::Dot(v0, v0), d01 = Vector3::Dot(v0, v1), d11 = Vector3::Dot(v1, v1);
    const double d20 = Vector3::Dot(v2, v0), d21 = Vector3::Dot(v2, v1);
    const double den = d00 * d11 - d01 * d01;
    // Negated so that a NaN also counts as degenerate.
    if (!(std::fabs(den) > 1e-30)) return false;
    const double v = (d11 * d20 - d01 * d21) / den, w = (d00 * d21 - d01 * d20) / den;
    out = Vector3(static_cast<float>(1.0 - v - w), static_cast<float>(v), static_cast<float>(w));
    return true;
}

bool FromMesh(const MeshCollider& collider, RaycastHit& hit) {
    const std::shared_ptr<Mesh>& mesh = collider.SharedMesh();
    if (!mesh || collider.Convex() || hit.triangleIndex < 0) return false;
    const std::vector<uint32_t>& t = mesh->Triangles();
    const size_t first = static_cast<size_t>(hit.triangleIndex) * 3;
    const size_t n = mesh->Vertices().size();
    // Triangle 4 reads index entries 12 to 14. A mesh without one coordinate per vertex has
    // nothing to blend.
    if (first + 2 >= t.size() || mesh->UV().size() != n) return false;
    const uint32_t ia = t[first], ib = t[first + 1], ic = t[first + 2];
    if (ia >= n || ib >= n || ic >= n) return false;
    const Vector3 local = collider.GetTransform().InverseTransformPoint(hit.point);
    const auto& v = mesh->Vertices();
    Vector3 bary;
    if (!Barycentric(local, v[ia], v[ib], v[ic], bary)) return false;
    // A mesh edited since its shape was made may no longer have the hit triangle there.
    if (bary.x < -0.01f || bary.y < -0.01f || bary.z < -0.01f) return false;
    const auto& uv = mesh->UV();
    // Written after the last check, so a false return leaves both coordinates untouched.
    hit.barycentricCoordinate = bary;
    hit.textureCoord = uv[ia] * bary.x + uv[ib] * bary.y + uv[ic] * bary.z;
    return true;
}

}  // namespace

void FillTextureCoord(RaycastHit& hit) {
    const Collider* collider = hit.collider.Get();
    if (!collider) return;
    const Transform& t = collider->GetTransform();
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
        hit.hasTextureCoord = FromMesh(*mesh, hit);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        const Vector3 size = box->Size();
        // A flat box would divide by zero below.
        if (size.x == 0 || size.y == 0 || size.z == 0) return;
        const Vector3 local = t.InverseTransformPoint(hit.point) - box->Center();
        // Puts the point in a unit box around the centre: with a size of 4, a local x of 1 becomes
        // 0.25.
        const Vector3 scaled(local.x / size.x, local.y / size.y, local.z / size.z);
        // A box's faces stay square to its own axes under any scale, so the local normal names the face.
        hit.textureCoord = ProceduralMesh::BoxUv(scaled, t.InverseTransformDirection(hit.normal));
        hit.hasTextureCoord = true;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
        hit.textureCoord = ProceduralMesh::SphereUv(t.InverseTransformPoint(hit.point) - sphere->Center());
        hit.hasTextureCoord = true;
    }
}

}  // namespace tb::detail
