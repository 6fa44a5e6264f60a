#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace tb {

// Smooth, area-weighted vertex normals for a mesh whose shape changes every frame (a deformer's):
// the triangles around each vertex are listed once, and each solve runs the face normals and each
// vertex's sum over the job system. A vertex's sum adds its triangles in index order starting
// from zero, exactly as Mesh's plain loop does, so a full solve gives the same bits.
//
// Only what moved is solved again: a vertex that has moved less than a millionth of the mesh's
// size since its last solve keeps the normals around it, so a dent under a held finger costs
// its patch, not the mesh, once the rest has settled. Far below a pixel, the normals then differ
// from a full solve's by less than a shade of colour; whenever more than half the vertices moved
// (a breathing squishy), the solve is a full one.
class NormalSolver {
public:
    // `normals` is resized to the vertices. The lists are rebuilt when `trianglesVersion` or the
    // vertex count differs from the last solve's. Triangles with an index past the vertices are
    // left out, as the plain loop leaves them. A partial solve writes only the normals it solved,
    // so `normals` must hold the last solve's result, or `kept` be false: then the solver keeps
    // its own copy (the caller changes its normals after the solve, welding seams).
    void Solve(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles,
               uint32_t trianglesVersion, std::vector<Vector3>& normals, bool kept);
    // The next solve is a full one (the normals were set from outside).
    void Forget() {
        solved_ = false;
        scanIn_ = 0;
    }

    // Vertices whose neighbourhood the last solve recalculated (all of them for a full solve).
    size_t LastSolvedVertices() const { return lastSolved_; }

private:
    void List(const std::vector<uint32_t>& triangles, size_t vertexCount);
    void SolveAll(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles,
                  std::vector<Vector3>& out);
    // False, having solved nothing, when most vertices moved.
    bool SolveMoved(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles,
                    std::vector<Vector3>& out);
    Vector3 Gather(uint32_t vertex) const;

    // Vertex v's triangles are faces_[starts_[v] .. starts_[v + 1]), ascending.
    std::vector<uint32_t> starts_;
    std::vector<uint32_t> faces_;
    std::vector<Vector3> faceNormals_;
    // The normals as solved, when the caller's copy does not keep them (welded seams).
    std::vector<Vector3> raw_;
    // Where each vertex was when the normals around it were last solved.
    std::vector<Vector3> solvedAt_;
    // Scratch of a partial solve: marks and lists of the faces and vertices to solve.
    std::vector<uint8_t> faceMarked_;
    std::vector<uint8_t> vertexMarked_;
    std::vector<uint32_t> moved_;
    std::vector<uint32_t> faceList_;
    std::vector<uint32_t> vertexList_;
    size_t lastSolved_ = 0;
    // Motion below this (a millionth of the mesh's size when listed) keeps a vertex's normals.
    float still_ = 0;
    size_t listedVertices_ = 0;
    uint32_t listedVersion_ = 0;
    bool listed_ = false;
    bool solved_ = false;
    int scanIn_ = 0;
};

}  // namespace tb
