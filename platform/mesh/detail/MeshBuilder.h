/*
 * Collects vertices and triangles in arrays and turns them into a Mesh: Add returns the index that
 * Tri takes, and Finish comes last.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"

namespace tb::detail {

// The arrays a generator fills before they become a mesh (with tangents from the UVs).
struct MeshBuilder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;

    // One entry goes into each vertex array, so the three stay the same length and one index
    // serves them all.
    uint32_t Add(Vector3 p, Vector3 n, Vector2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    void Tri(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    uint32_t Count() const { return static_cast<uint32_t>(positions.size()); }

    // Moves the arrays into the mesh, so the builder is spent afterwards. Tangents are made last,
    // once the data they derive from is set.
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        mesh->RecalculateTangents();
        return mesh;
    }
};

}  // namespace tb::detail
