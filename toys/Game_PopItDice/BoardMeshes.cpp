/*
 * Generates the duel board's own geometry and its two-colour plate texture. The bubble is a
 * profile turned on a lathe and then stood up along +z, while the bumper is a ring of vertices
 * swept around the closed outline. Both work in the board's flat units with the plate's face at z
 * = 0. The texture is a single column of texels, paired with the scale and offset that place it on
 * the plate.
 */
#include "toys/Game_PopItDice/BoardMeshes.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/mesh/Outline2D.h"

namespace Game_PopItDice {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

namespace {

// The lathe turns about +y; the board's bubbles rise along +z. (x, y, z) -> (x, -z, y) is a
// proper rotation, so the winding stays as the lathe made it.
Vector3 YUpToZUp(Vector3 v) {
    return {v.x, -v.z, v.y};
}

}  // namespace

std::shared_ptr<tb::Mesh> DuelBubbleMesh(const DuelBubbleShape& shape) {
    const float a = shape.radius;
    const float h = shape.height;
    // The exponent of a superellipse. Squareness 2 gives 1, a plain ellipse; 2.3 gives about 0.87,
    // which at 45 degrees puts the radius at 0.126 instead of 0.120 for a base of 0.17. The floor
    // of 1 prevents division by zero.
    const float e = 2.0f / std::max(shape.squareness, 1.0f);
    std::vector<Vector2> profile;
    profile.emplace_back(a + shape.lip, 0.0f);
    profile.emplace_back(a, 0.0f);
    // The crease where the lip meets the dome: the same point twice.
    profile.emplace_back(a, 0.0f);
    const int rings = std::max(3, shape.rings);
    for (int i = 1; i <= rings; ++i) {
        const float theta = 0.5f * tb::Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        const float c = std::cos(theta), s = std::sin(theta);
        // The tip is set to exactly 0. In floats the cosine of a quarter turn is not quite zero
        // and can be slightly negative, and pow of a negative base with a fractional exponent is
        // NaN.
        const float r = i == rings ? 0.0f : a * std::pow(c, e);
        profile.emplace_back(r, h * std::pow(s, e));
    }
    auto mesh = tb::ProceduralMesh::Lathe(profile, shape.segments);
    std::vector<Vector3> vertices = mesh->Vertices();
    std::vector<Vector3> normals = mesh->Normals();
    for (Vector3& v : vertices) v = YUpToZUp(v);
    // Normals take the same turn as the vertices, and tangents and bounds are recomputed only
    // after both are back in the mesh.
    for (Vector3& n : normals) n = YUpToZUp(n);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    mesh->SetName("DuelBubble");
    return mesh;
}

std::shared_ptr<tb::Mesh> RimTubeMesh(const std::vector<Vector2>& outline, float radius, float inset, float z,
                                      int sides) {
    std::vector<Vector2> loop = outline;
    // The outward direction used below, (along.y, -along.x), points out only on a
    // counter-clockwise loop, so a clockwise one is reversed first.
    if (toykit::Outline2D::SignedArea2(loop) < 0.0f) std::reverse(loop.begin(), loop.end());
    const size_t count = loop.size();
    sides = std::max(6, sides);
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<uint32_t> triangles;
    for (size_t k = 0; k < count; ++k) {
        // The tangent runs from the previous point to the next, which averages the two sides
        // meeting here. Adding count before subtracting 1 keeps the unsigned index from wrapping
        // at k = 0.
        const Vector2 along = loop[(k + 1) % count] - loop[(k + count - 1) % count];
        const Vector2 out = Vector2(along.y, -along.x).Normalized();
        const Vector2 centre = loop[k] - out * inset;
        for (int j = 0; j < sides; ++j) {
            const float phi = 2.0f * tb::Mathf::PI * static_cast<float>(j) / static_cast<float>(sides);
            // The ring lies in the plane of the outward direction and z: phi 0 faces outward, a
            // quarter turn faces up.
            const Vector3 n(out.x * std::cos(phi), out.y * std::cos(phi), std::sin(phi));
            vertices.emplace_back(centre.x + n.x * radius, centre.y + n.y * radius, z + n.z * radius);
            normals.push_back(n);
            uv.emplace_back(static_cast<float>(k) / static_cast<float>(count), static_cast<float>(j) / sides);
        }
    }
    // Swaps two corners when the face points against its vertices' normals, so callers need not
    // care about winding.
    auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (Vector3::Dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    const auto n = static_cast<uint32_t>(sides);
    for (size_t k = 0; k < count; ++k) {
        const auto r0 = static_cast<uint32_t>(k) * n;
        // The modulo joins the last ring to the first and closes the tube. Vertex j of ring k sits
        // at k * n + j, the order in which they were added.
        const auto r1 = static_cast<uint32_t>((k + 1) % count) * n;
        for (uint32_t j = 0; j < n; ++j) {
            const uint32_t j1 = (j + 1) % n;
            add(r0 + j, r1 + j, r0 + j1);
            add(r0 + j1, r1 + j, r1 + j1);
        }
    }
    auto mesh = tb::Mesh::Create("RimTube");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    return mesh;
}

HalvesTexture MakeHalvesTexture(Color nearColor, Color farColor, Color middle, float band, float span) {
    constexpr int kTexels = 256;
    auto texture = tb::Texture2D::Create(1, kTexels);
    texture->SetWrap(tb::Texture::Wrap::Clamp);
    for (int j = 0; j < kTexels; ++j) {
        // Samples at texel centres: with a span of 2.32, j = 0 stands for y = -2.311 and j = 255
        // for 2.311.
        const float y = ((static_cast<float>(j) + 0.5f) / kTexels - 0.5f) * 2.0f * span;
        // A band of zero gives a hard edge at y = 0 instead of a division by zero.
        const float t = band > 0.0f ? tb::Mathf::Clamp(y / band, -1.0f, 1.0f) : (y >= 0.0f ? 1.0f : -1.0f);
        const float k = std::fabs(t);
        const float blend = k * k * (3.0f - 2.0f * k);
        texture->SetPixel(0, j, Color::Lerp(middle, t >= 0.0f ? nearColor : farColor, blend));
    }
    texture->Apply();
    const float scale = 1.0f / (2.0f * span);
    // The x scale of 0 pins u to the middle of the single column. v is y * scale + 0.5, so -span
    // maps to 0, the middle line to 0.5 and span to 1.
    return {texture, tb::Vector4(0.0f, scale, 0.5f, 0.5f)};
}

}  // namespace Game_PopItDice
