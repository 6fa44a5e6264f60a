/*
 * Builds a die as a single mesh by copying the arrays of a rounded box, colouring them ivory and
 * appending a small disc for each pip. The pip layout is a flat grid that is scaled and turned
 * into the plane of each face in kDieFaces. Body and pips gather in one MeshParts, whose arrays
 * are moved into the mesh at the end.
 */
#include "toys/kit/mesh/DiceMesh.h"

#include <cmath>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"

namespace toykit {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

namespace {

constexpr Color kIvory{0.98f, 0.96f, 0.92f};
constexpr Color kPip{0.16f, 0.17f, 0.27f};
constexpr Color kAce{0.90f, 0.22f, 0.30f};

// Pip centres on a face, in units of the pip spacing, for each value.
std::vector<Vector2> PipLayout(int value) {
    switch (value) {
        case 1:
            return {{0, 0}};
        case 2:
            return {{-1, -1}, {1, 1}};
        case 3:
            return {{-1, -1}, {0, 0}, {1, 1}};
        case 4:
            return {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
        case 5:
            return {{-1, -1}, {-1, 1}, {0, 0}, {1, -1}, {1, 1}};
        // Six lands here, and so would a value outside 1 to 5.
        default:
            return {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}};
    }
}

// Index i means the same vertex in vertices, normals, uv and colors, so those four must grow
// together, as Add makes them do.
struct MeshParts {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;

    uint32_t Add(Vector3 p, Vector3 n, Color c) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.emplace_back(0.5f, 0.5f);
        colors.push_back(c);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // Accepts the corners in either order: b and c are swapped when their cross product points
    // against outward, so the winding follows that vector.
    void Tri(uint32_t a, uint32_t b, uint32_t c, Vector3 outward) {
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
};

// A pip as a shallow dish just proud of the face: a dark disc whose rim curls toward the face,
// so it reads as pressed in under the key light.
void AddPip(MeshParts& parts, Vector3 centre, Vector3 n, Vector3 u, Vector3 v, float radius, Color color) {
    constexpr int kSegments = 20;
    // Keeps the disc from coinciding with the box face, where the two would flicker. The distance
    // is absolute and does not scale with the die.
    const Vector3 lift = n * 0.0025f;
    const uint32_t middle =
        parts.Add(centre + lift - n * 0.0005f, n, Color(color.r * 0.8f, color.g * 0.8f, color.b * 0.8f));
    const auto first = static_cast<uint32_t>(parts.vertices.size());
    for (int s = 0; s < kSegments; ++s) {
        const float phi = 2.0f * tb::Mathf::PI * static_cast<float>(s) / kSegments;
        const Vector3 dir = u * std::cos(phi) + v * std::sin(phi);
        // The normals lean about 19 degrees away from the centre while the rim itself stays level,
        // so the curl exists only in the shading.
        parts.Add(centre + lift + dir * radius, (n + dir * 0.35f).Normalized(), color);
    }
    for (int s = 0; s < kSegments; ++s) {
        const auto a = first + static_cast<uint32_t>(s);
        // The modulo closes the fan: segment 19 joins back to the first rim vertex.
        const auto b = first + static_cast<uint32_t>((s + 1) % kSegments);
        parts.Tri(middle, a, b, n);
    }
}

}  // namespace

std::shared_ptr<tb::Mesh> DiceMesh(float size) {
    const float rounding = size * 0.18f;
    auto body = tb::ProceduralMesh::RoundedBox(Vector3::one() * size, rounding, 5);
    MeshParts parts;
    parts.vertices = body->Vertices();
    parts.normals = body->Normals();
    parts.uv = body->UV();
    parts.triangles = body->Triangles();
    parts.colors.assign(parts.vertices.size(), kIvory);

    const float half = 0.5f * size;
    const float spacing = size * 0.26f;
    for (const DieFace& face : kDieFaces) {
        const Vector3 n = face.normal;
        // u must not be parallel to the normal or the cross product below vanishes, so the two y
        // faces take the x axis instead.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 v = Vector3::Cross(n, u);
        const bool ace = face.value == 1;
        for (const Vector2& at : PipLayout(face.value)) {
            // At size 1, grid position (1, 1) on the +z face has u = +y and v = -x, which puts the
            // pip at (-0.26, 0.26, 0.5).
            AddPip(parts, n * half + (u * at.x + v * at.y) * spacing, n, u, v, size * (ace ? 0.15f : 0.085f),
                   ace ? kAce : kPip);
        }
    }

    auto mesh = tb::Mesh::Create("Dice");
    mesh->SetVertices(std::move(parts.vertices));
    // Set as gathered, because recalculating normals would lose the lean of the pip rims.
    mesh->SetNormals(std::move(parts.normals));
    mesh->SetUV(std::move(parts.uv));
    mesh->SetColors(std::move(parts.colors));
    mesh->SetTriangles(std::move(parts.triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace toykit
