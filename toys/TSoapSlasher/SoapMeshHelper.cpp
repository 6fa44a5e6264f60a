/*
 * Breaks one mesh into eight blocks, two along each axis of its bounding box, and puts objects
 * showing those blocks in the place of the original. Split sorts whole triangles and cuts none, so
 * a mesh needs edges along its three middle planes to come apart without gaps. It marks the halves
 * each vertex lies in, gives each triangle at most one block, then copies out the vertices each
 * block uses. Start applies this to the target and destroys it last, after reading its mesh,
 * material and position.
 */
#include "toys/TSoapSlasher/SoapMeshHelper.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace TSoapSlasher {

namespace {

// Which of the two halves along one axis hold a coordinate: bit 0 the lower, bit 1 the upper.
// The dividing plane and points within a hair of it belong to both; beyond the bounds (rounding)
// the nearer half keeps them.
unsigned Halves(float v, float min, float half) {
    // An axis with no thickness has no upper half, and dividing by it would fail, so everything
    // counts as lower.
    if (!(half > 0.0f)) return 1u;
    // Runs from 0 at the lower bound to 2 at the upper, with the dividing plane at 1. For min -0.5
    // and half 0.5, a coordinate of -0.25 gives 0.5 and bit 0, 0.25 gives 1.5 and bit 1, and 0
    // gives exactly 1 and both bits.
    const float t = (v - min) / half;
    const float eps = 1e-4f;
    unsigned bits = 0;
    if (t <= 1.0f + eps) bits |= 1u;
    if (t >= 1.0f - eps) bits |= 2u;
    return bits;
}

}  // namespace

std::array<std::array<std::array<std::shared_ptr<tb::Mesh>, 2>, 2>, 2> SoapMeshHelper::Split(
    const tb::Mesh& mesh) {
    const tb::Bounds bounds = mesh.GetBounds();
    const tb::Vector3 min = bounds.Min(), e = bounds.extents;
    const std::vector<tb::Vector3>& v = mesh.Vertices();
    const std::vector<tb::Vector2>& uv = mesh.UV();
    const std::vector<tb::Color>& colors = mesh.Colors();
    const std::vector<uint32_t>& t = mesh.Triangles();
    struct Halfs {
        unsigned x, y, z;
    };
    // Worked out once per vertex, since triangles share vertices.
    std::vector<Halfs> in(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        in[i] = {Halves(v[i].x, min.x, e.x), Halves(v[i].y, min.y, e.y), Halves(v[i].z, min.z, e.z)};

    std::array<std::array<std::array<std::shared_ptr<tb::Mesh>, 2>, 2>, 2> blocks;
    // Each triangle once: the first block, in block order, whose box holds all three corners.
    std::vector<int> owner(t.size() / 3, -1);
    for (size_t tri = 0; tri + 2 < t.size(); tri += 3) {
        const uint32_t a = t[tri], b = t[tri + 1], c = t[tri + 2];
        // Such a triangle keeps owner -1, so the loops below never use its indices to look
        // anything up.
        if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
        // A bit survives only if all three corners have it. Corners marked 1, 3 and 1 leave 1, the
        // lower half; corners marked 1 and 2 leave 0, meaning the triangle crosses the plane and
        // goes to no block.
        const unsigned bx = in[a].x & in[b].x & in[c].x, by = in[a].y & in[b].y & in[c].y,
                       bz = in[a].z & in[b].z & in[c].z;
        if (!bx || !by || !bz) continue;
        // The lower half wins when both remain, so a triangle lying in a dividing plane is not
        // doubled. For example bx = 2, by = 1 and bz = 3 give 4, which is blocks[1][0][0].
        owner[tri / 3] = ((bx & 1u) ? 0 : 1) * 4 + ((by & 1u) ? 0 : 1) * 2 + ((bz & 1u) ? 0 : 1);
    }
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            for (int k = 0; k < 2; ++k) {
                const int id = i * 4 + j * 2 + k;
                // The block's vertices in the mesh's order, its triangles re-indexed to them.
                std::vector<int> remap(v.size(), -1);
                // A vertex on a dividing plane can be used by several blocks, and each gets its
                // own copy.
                std::vector<bool> used(v.size(), false);
                for (size_t tri = 0; tri < owner.size(); ++tri) {
                    if (owner[tri] != id) continue;
                    for (int c = 0; c < 3; ++c) used[t[tri * 3 + static_cast<size_t>(c)]] = true;
                }
                std::vector<tb::Vector3> positions;
                std::vector<tb::Vector2> uvs;
                std::vector<tb::Color> cols;
                for (size_t n = 0; n < v.size(); ++n) {
                    if (!used[n]) continue;
                    // Positions only grow for used vertices, so if 2, 5 and 7 are used they become
                    // 0, 1 and 2.
                    remap[n] = static_cast<int>(positions.size());
                    positions.push_back(v[n]);
                    // UVs and colours are optional in a mesh; they are copied only when there is
                    // one for each vertex, which also keeps the index n in range.
                    if (uv.size() == v.size()) uvs.push_back(uv[n]);
                    if (colors.size() == v.size()) cols.push_back(colors[n]);
                }
                std::vector<uint32_t> indices;
                for (size_t tri = 0; tri < owner.size(); ++tri) {
                    if (owner[tri] != id) continue;
                    for (int c = 0; c < 3; ++c)
                        indices.push_back(static_cast<uint32_t>(remap[t[tri * 3 + static_cast<size_t>(c)]]));
                }
                auto block = tb::Mesh::Create(mesh.Name() + " " + std::to_string(i) + std::to_string(j) +
                                              std::to_string(k));
                block->SetVertices(std::move(positions));
                if (!uvs.empty()) block->SetUV(std::move(uvs));
                if (!cols.empty()) block->SetColors(std::move(cols));
                block->SetTriangles(std::move(indices));
                // Normals are not copied from the source but worked out from the block's own
                // triangles, so a neighbouring block has no influence on them along the shared
                // edge.
                block->RecalculateNormals();
                blocks[static_cast<size_t>(i)][static_cast<size_t>(j)][static_cast<size_t>(k)] =
                    std::move(block);
            }
        }
    }
    return blocks;
}

// Does nothing, and leaves the target standing, when there is no target or it has no mesh. A
// missing renderer does not stop it; the blocks then get a null material.
void SoapMeshHelper::Start() {
    tb::SceneObject* source = target.Get();
    if (!source) return;
    auto* filter = source->GetComponent<tb::MeshFilter>();
    const std::shared_ptr<tb::Mesh> mesh = filter ? filter->GetMesh() : nullptr;
    if (!mesh) return;
    meshes = Split(*mesh);
    const auto* renderer = source->GetComponent<tb::MeshRenderer>();
    const auto material = renderer ? renderer->SharedMaterial() : nullptr;
    const tb::Vector3 at = source->GetTransform().Position();
    // Split returns two blocks to an axis, so numX, numY and numZ must not exceed 2.
    for (int i = 0; i < numX; ++i) {
        for (int j = 0; j < numY; ++j) {
            for (int k = 0; k < numZ; ++k) {
                tb::SceneObject* block = tb::SceneObject::Create("Block " + std::to_string(i) + " " +
                                                                 std::to_string(j) + " " + std::to_string(k));
                // Split leaves vertex coordinates as they were in the source, so all blocks share
                // its position and need no offsets of their own.
                block->GetTransform().SetPosition(at);
                block->AddComponent<tb::MeshFilter>()->SetSharedMesh(
                    meshes[static_cast<size_t>(i)][static_cast<size_t>(j)][static_cast<size_t>(k)]);
                block->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(material);
            }
        }
    }
    tb::Destroy(source);
}

}  // namespace TSoapSlasher
