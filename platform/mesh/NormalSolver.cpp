/*
 * Keeps vertex normals up to date for a mesh that deforms, redoing as little as it can. Solve
 * picks the path: a changed topology rebuilds the vertex-to-triangle lists through List and runs
 * SolveAll, otherwise SolveMoved tries to redo just the moved patch and hands over to SolveAll
 * when too much has moved. Both paths share the cached face normals and the positions in
 * solvedAt_, so a partial solve relies on an earlier full one having filled them.
 */
#include "platform/mesh/NormalSolver.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Jobs.h"

namespace tb {
namespace {

// Large enough that a batch outweighs handing it to a worker.
constexpr int kFaceBatch = 4096;
constexpr int kVertexBatch = 2048;
// A millionth of the mesh's size: far below a pixel at any size a mesh is shown.
constexpr float kStillShare = 1e-6f;
// After a scan that found most of the mesh moving, solves that go straight to the full pass.
constexpr int kFullSolvesBeforeScan = 3;

bool Valid(const uint32_t* corners, size_t vertexCount) {
    return corners[0] < vertexCount && corners[1] < vertexCount && corners[2] < vertexCount;
}

}  // namespace

// Builds the lists by counting sort: count each vertex's triangles one slot ahead, sum the counts
// into start offsets, then drop the triangles in. For triangles (0,1,2) and (2,1,3) starts_
// becomes 0,1,3,5,6 and faces_ 0,0,1,0,1,1, so vertex 1 owns entries 1 and 2.
void NormalSolver::List(const std::vector<uint32_t>& triangles, size_t vertexCount) {
    const size_t triCount = triangles.size() / 3;
    starts_.assign(vertexCount + 1, 0);
    for (size_t t = 0; t < triCount; ++t) {
        if (!Valid(&triangles[3 * t], vertexCount)) continue;
        for (size_t k = 0; k < 3; ++k) ++starts_[triangles[3 * t + k] + 1];
    }
    for (size_t v = 0; v < vertexCount; ++v) starts_[v + 1] += starts_[v];
    faces_.assign(starts_[vertexCount], 0);
    // A moving copy of the offsets, since starts_ itself must stay intact for Gather.
    std::vector<uint32_t> fill(starts_.begin(), starts_.end() - 1);
    // Triangles in index order, so each vertex's list ascends.
    for (size_t t = 0; t < triCount; ++t) {
        if (!Valid(&triangles[3 * t], vertexCount)) continue;
        for (size_t k = 0; k < 3; ++k) faces_[fill[triangles[3 * t + k]]++] = static_cast<uint32_t>(t);
    }
    // One slot for each triangle, left-out ones included, so that a triangle's number is its index
    // here and Solve can compare the size with the triangle count.
    faceNormals_.assign(triCount, Vector3::zero());
    faceMarked_.assign(triCount, 0);
    vertexMarked_.assign(vertexCount, 0);
    listedVertices_ = vertexCount;
    listed_ = true;
}

Vector3 NormalSolver::Gather(uint32_t vertex) const {
    Vector3 sum = Vector3::zero();
    for (uint32_t k = starts_[vertex]; k < starts_[vertex + 1]; ++k) sum += faceNormals_[faces_[k]];
    const float len2 = sum.SqrMagnitude();
    // Unused vertices and sums that cancel out would divide by almost zero, so they get up.
    return len2 > 1e-30f ? sum * (1.0f / std::sqrt(len2)) : Vector3::up();
}

void NormalSolver::SolveAll(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles,
                            std::vector<Vector3>& out) {
    const size_t n = vertices.size();
    const Vector3* v = vertices.data();
    const uint32_t* tri = triangles.data();
    Vector3* face = faceNormals_.data();
    // Each batch writes just its own slots, so no locking is needed. The gather below reads these
    // normals across batches and has to come after.
    ParallelFor(0, static_cast<int>(faceNormals_.size()), kFaceBatch, [&](int from, int to) {
        for (int t = from; t < to; ++t) {
            const uint32_t* c = tri + 3 * static_cast<size_t>(t);
            if (!Valid(c, n)) continue;
            // The cross product's length is twice the area, which is the weight we want.
            face[t] = Vector3::Cross(v[c[1]] - v[c[0]], v[c[2]] - v[c[0]]);
        }
    });
    out.resize(n);
    ParallelFor(0, static_cast<int>(n), kVertexBatch, [&](int from, int to) {
        for (int i = from; i < to; ++i) out[static_cast<size_t>(i)] = Gather(static_cast<uint32_t>(i));
    });
    solvedAt_ = vertices;
    lastSolved_ = n;
}

bool NormalSolver::SolveMoved(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles,
                              std::vector<Vector3>& out) {
    const size_t n = vertices.size();
    moved_.clear();
    for (size_t i = 0; i < n; ++i) {
        // Measured from the last solved position, not the last frame's, so slow drift adds up
        // until it passes the threshold.
        const Vector3 d = vertices[i] - solvedAt_[i];
        // NaN counts as moved, so a broken shape is never kept.
        if (std::fabs(d.x) <= still_ && std::fabs(d.y) <= still_ && std::fabs(d.z) <= still_) continue;
        moved_.push_back(static_cast<uint32_t>(i));
        // Gives up before any cached state is touched, so the caller can still run a full solve.
        // With 100 vertices the 51st moved one ends the scan.
        if (moved_.size() * 2 > n) return false;
    }
    faceList_.clear();
    vertexList_.clear();
    for (uint32_t i : moved_) {
        for (uint32_t k = starts_[i]; k < starts_[i + 1]; ++k) {
            const uint32_t f = faces_[k];
            if (faceMarked_[f]) continue;
            faceMarked_[f] = 1;
            faceList_.push_back(f);
        }
        solvedAt_[i] = vertices[i];
    }
    const Vector3* v = vertices.data();
    for (uint32_t f : faceList_) {
        const uint32_t* c = &triangles[3 * static_cast<size_t>(f)];
        faceNormals_[f] = Vector3::Cross(v[c[1]] - v[c[0]], v[c[2]] - v[c[0]]);
        faceMarked_[f] = 0;
        // All three corners need a new sum, including those that stayed still, because the face
        // they share has changed.
        for (size_t k = 0; k < 3; ++k) {
            if (vertexMarked_[c[k]]) continue;
            vertexMarked_[c[k]] = 1;
            vertexList_.push_back(c[k]);
        }
    }
    for (uint32_t u : vertexList_) {
        out[u] = Gather(u);
        // Clearing just the marks that were set leaves both arrays zero for the next solve without
        // wiping them whole.
        vertexMarked_[u] = 0;
    }
    lastSolved_ = vertexList_.size();
    return true;
}

void NormalSolver::Solve(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& triangles,
                         uint32_t trianglesVersion, std::vector<Vector3>& normals, bool kept) {
    const size_t n = vertices.size();
    // List zeroes the face normals, so this branch must end in the full solve below.
    if (!listed_ || listedVersion_ != trianglesVersion || listedVertices_ != n ||
        faceNormals_.size() != triangles.size() / 3) {
        List(triangles, n);
        listedVersion_ = trianglesVersion;
        Vector3 lo = n ? vertices[0] : Vector3::zero(), hi = lo;
        for (const Vector3& p : vertices) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        const Vector3 size = hi - lo;
        still_ = kStillShare * std::max({size.x, size.y, size.z});
    } else if (solved_ && scanIn_ > 0) {
        // Most of the mesh moved lately (a breathing shape): a few full solves before looking again.
        --scanIn_;
    } else if (solved_) {
        if (SolveMoved(vertices, triangles, kept ? normals : raw_)) {
            if (!kept) normals = raw_;
            return;
        }
        // This call and the next three solve in full; the one after that scans again.
        scanIn_ = kFullSolvesBeforeScan;
    }
    SolveAll(vertices, triangles, kept ? normals : raw_);
    solved_ = true;
    if (!kept)
        normals = raw_;
    else
        raw_.clear();
}

}  // namespace tb
