/*
 * Holds a mesh's vertex arrays, index list and submesh ranges, and derives normals, tangents,
 * bounds and an index check from them. Setters replace an array and Edit methods hand it out; both
 * go through Touch, which sets the dirty bit and moves the version counts that the cached results
 * are compared against. Normals and bounds can be left stale and are then brought up to date when
 * next read. RecalculateTangents depends on current normals, so it settles those first.
 */
#include "platform/mesh/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/base/CreationOrder.h"

namespace tb {

Mesh::Mesh() : creationOrder_(NextCreationOrder()) {}

Mesh::Mesh(std::string name) : creationOrder_(NextCreationOrder()), name_(std::move(name)) {}

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>(name_);
    copy->vertices_ = vertices_;
    // Read through the accessor so that a pending recalculation runs on the source first. The copy
    // starts with its stale flag off and would otherwise keep outdated normals; GetBounds below
    // serves the same purpose.
    copy->normals_ = Normals();
    copy->tangents_ = tangents_;
    copy->uv_ = uv_;
    copy->uv2_ = uv2_;
    copy->colors_ = colors_;
    copy->triangles_ = triangles_;
    copy->subMeshes_ = subMeshes_;
    copy->bounds_ = GetBounds();
    copy->dynamic_ = dynamic_;
    copy->weldStarts_ = weldStarts_;
    copy->weldVertices_ = weldVertices_;
    return copy;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    Touch(MeshArray::Vertices);
    // Comes after Touch, which marks the bounds stale; in the other order the next GetBounds would
    // repeat the pass.
    RecalculateBounds();
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    // Cancels a pending recalculation, which would otherwise overwrite the caller's normals on the
    // next read.
    normalsStale_ = false;
    if (normalSolver_) normalSolver_->Forget();
    Touch(MeshArray::Normals);
}
void Mesh::SetTangents(std::vector<Vector4> tangents) {
    tangents_ = std::move(tangents);
    Touch(MeshArray::Tangents);
}
void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch(MeshArray::UV);
}
void Mesh::SetUV2(std::vector<Vector2> uv2) {
    uv2_ = std::move(uv2);
    Touch(MeshArray::UV2);
}
void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Touch(MeshArray::Colors);
}
void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    triangles_ = std::move(triangles);
    subMeshes_.clear();
    Touch(MeshArray::Triangles);
}
void Mesh::SetTriangles(std::vector<uint32_t> triangles, std::vector<SubMeshDescriptor> subMeshes) {
    triangles_ = std::move(triangles);
    subMeshes_ = std::move(subMeshes);
    const auto count = static_cast<uint32_t>(triangles_.size());
    for (SubMeshDescriptor& s : subMeshes_) {
        // A range past the end is cut back rather than read out of bounds.
        s.indexStart = std::min(s.indexStart, count);
        // The start is clamped first, so this unsigned subtraction cannot wrap. With 12 indices, a
        // range of start 9 and count 6 becomes 9 and 3, and one starting at 20 becomes 12 and 0.
        s.indexCount = std::min(s.indexCount, count - s.indexStart);
    }
    Touch(MeshArray::Triangles);
}

std::vector<Vector3>& Mesh::EditVertices() {
    // The bounds go stale here, before the caller writes. A GetBounds call made midway clears the
    // flag, and later writes through the same reference go unnoticed until the next EditVertices.
    Touch(MeshArray::Vertices);
    return vertices_;
}
std::vector<Vector3>& Mesh::EditNormals() {
    // Settles a pending recalculation first, so the caller edits current values and the edits are
    // not overwritten by it later.
    UpdateNormals();
    if (normalSolver_) normalSolver_->Forget();
    Touch(MeshArray::Normals);
    return normals_;
}
std::vector<Vector4>& Mesh::EditTangents() {
    Touch(MeshArray::Tangents);
    return tangents_;
}
std::vector<Vector2>& Mesh::EditUV() {
    Touch(MeshArray::UV);
    return uv_;
}
std::vector<Vector2>& Mesh::EditUV2() {
    Touch(MeshArray::UV2);
    return uv2_;
}
std::vector<Color>& Mesh::EditColors() {
    Touch(MeshArray::Colors);
    return colors_;
}
std::vector<uint32_t>& Mesh::EditTriangles() {
    Touch(MeshArray::Triangles);
    return triangles_;
}

bool Mesh::IndicesInRange() const {
    // Only the triangles or the number of vertices can change the answer; a deformer that moves
    // the vertices every frame must not make every frame read every index.
    if (rangeCheckedTriangles_ != trianglesVersion_ || rangeCheckedVertices_ != vertices_.size()) {
        uint32_t maxIndex = 0;
        for (uint32_t i : triangles_) maxIndex = std::max(maxIndex, i);
        // The largest index decides for the whole list: with 4 vertices, 3 passes and 4 fails. An
        // empty list passes even without vertices.
        indicesInRange_ = triangles_.empty() || maxIndex < vertices_.size();
        rangeCheckedTriangles_ = trianglesVersion_;
        rangeCheckedVertices_ = vertices_.size();
    }
    return indicesInRange_;
}

SubMeshDescriptor Mesh::GetSubMesh(int index) const {
    if (subMeshes_.empty()) {
        return index == 0 ? SubMeshDescriptor{0, static_cast<uint32_t>(triangles_.size())}
                          : SubMeshDescriptor{};
    }
    if (index < 0 || index >= static_cast<int>(subMeshes_.size())) return {};
    return subMeshes_[static_cast<size_t>(index)];
}

void Mesh::RecalculateNormals() {
    normalsStale_ = false;
    // Below this the solver's lists and batches cost more than they save.
    constexpr size_t kSolverVertices = 2048;
    const size_t n = vertices_.size();
    if (dynamic_ && n >= kSolverVertices) {
        if (!normalSolver_) normalSolver_ = std::make_unique<NormalSolver>();
        // Welding changes the normals after the solve, so the solver keeps its own copy then.
        normalSolver_->Solve(vertices_, triangles_, trianglesVersion_, normals_, weldStarts_.empty());
        WeldNormals();
        Touch(MeshArray::Normals);
        return;
    }
    // Reached with a solver only when a dynamic mesh has shrunk below the threshold; its solver is
    // then dropped.
    normalSolver_.reset();
    normals_.assign(n, Vector3::zero());
    const size_t triCount = triangles_.size() / 3;
    const uint32_t* t = triangles_.data();
    const Vector3* v = vertices_.data();
    Vector3* out = normals_.data();
    for (size_t i = 0; i < triCount; ++i, t += 3) {
        const uint32_t a = t[0], b = t[1], c = t[2];
        if (a >= n || b >= n || c >= n) continue;
        // The cross product's length is twice the area, which is the weight we want.
        const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        out[a] += face;
        out[b] += face;
        out[c] += face;
    }
    for (size_t i = 0; i < n; ++i) {
        const float len2 = out[i].SqrMagnitude();
        // A vertex that no triangle uses, or whose face normals cancel out, has no direction to
        // normalise and gets up instead.
        out[i] = len2 > 1e-30f ? out[i] * (1.0f / std::sqrt(len2)) : Vector3::up();
    }
    WeldNormals();
    Touch(MeshArray::Normals);
}

void Mesh::RecalculateNormalsBeforeDraw() {
    normalsStale_ = true;
    // Marked now, so the renderer takes the normals that will be there when it reads them.
    Touch(MeshArray::Normals);
}

// Flattens the groups into one list plus offsets. Groups {4, 9}, {7} and {1, 2, 3} give vertices
// 4, 9, 1, 2, 3 and starts 0, 2, 5, the single one being skipped. Current normals stay as they are
// until the next recalculation.
void Mesh::SetNormalWelds(const std::vector<std::vector<uint32_t>>& groups) {
    if (normalSolver_) normalSolver_->Forget();
    weldStarts_.clear();
    weldVertices_.clear();
    for (const std::vector<uint32_t>& group : groups) {
        if (group.size() < 2) continue;
        weldStarts_.push_back(static_cast<uint32_t>(weldVertices_.size()));
        weldVertices_.insert(weldVertices_.end(), group.begin(), group.end());
    }
    // The closing offset lets the last group find its end like the others. With no groups the
    // starts stay empty, which RecalculateNormals takes to mean no welding.
    if (!weldVertices_.empty()) weldStarts_.push_back(static_cast<uint32_t>(weldVertices_.size()));
}

void Mesh::WeldNormals() {
    const size_t n = normals_.size();
    for (size_t g = 0; g + 1 < weldStarts_.size(); ++g) {
        // Members are already normalised, so they count equally here whatever the area of their
        // triangles. Groups are merged in place and in order, so a vertex listed in two groups
        // brings the first result into the second.
        Vector3 sum = Vector3::zero();
        for (uint32_t k = weldStarts_[g]; k < weldStarts_[g + 1]; ++k) {
            if (weldVertices_[k] < n) sum += normals_[weldVertices_[k]];
        }
        const Vector3 merged = sum.Normalized();
        for (uint32_t k = weldStarts_[g]; k < weldStarts_[g + 1]; ++k) {
            if (weldVertices_[k] < n) normals_[weldVertices_[k]] = merged;
        }
    }
}

void Mesh::RecalculateTangents() {
    const size_t n = vertices_.size();
    if (uv_.size() != n) return;
    UpdateNormals();
    // Normals are optional, so a missing or mismatched array is rebuilt before it is indexed by
    // vertex below.
    if (normals_.size() != n) RecalculateNormals();
    std::vector<Vector3> tan(n, Vector3::zero());
    std::vector<Vector3> bitan(n, Vector3::zero());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (a >= n || b >= n || c >= n) continue;
        const Vector3 e1 = vertices_[b] - vertices_[a];
        const Vector3 e2 = vertices_[c] - vertices_[a];
        const Vector2 d1 = uv_[b] - uv_[a];
        const Vector2 d2 = uv_[c] - uv_[a];
        const float det = d1.x * d2.y - d2.x * d1.y;
        // A triangle whose UVs collapse to a line or point has no u or v direction and adds
        // nothing.
        if (std::fabs(det) < 1e-20f) continue;
        const float r = 1.0f / det;
        // Solves for the movement in space per unit of u and v. With edges (2, 0, 0) and (0, 3, 0)
        // and UV steps (0.5, 0) and (0, 1), det is 0.5, sdir (4, 0, 0) and tdir (0, 3, 0).
        const Vector3 sdir = (e1 * d2.y - e2 * d1.y) * r;
        const Vector3 tdir = (e2 * d1.x - e1 * d2.x) * r;
        for (uint32_t k : {a, b, c}) {
            tan[k] += sdir;
            bitan[k] += tdir;
        }
    }
    tangents_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 nrm = normals_[i];
        // Removes the part along the normal, which must be unit length for this to leave a
        // perpendicular vector. If nothing usable remains, some perpendicular direction stands in.
        Vector3 t = tan[i] - nrm * Vector3::Dot(nrm, tan[i]);
        t = t.SqrMagnitude() > 1e-20f ? t.Normalized() : Vector3::Orthogonal(nrm);
        // Mirrored UVs make the accumulated v direction oppose the cross product, which gives -1.
        // A zero sum gives 1.
        const float w = Vector3::Dot(Vector3::Cross(nrm, t), bitan[i]) < 0.0f ? -1.0f : 1.0f;
        tangents_[i] = Vector4(t.x, t.y, t.z, w);
    }
    Touch(MeshArray::Tangents);
}

void Mesh::RecalculateBounds() {
    boundsStale_ = false;
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& p : vertices_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    bounds_.SetMinMax(lo, hi);
}

const Bounds& Mesh::GetBounds() const {
    if (boundsStale_) const_cast<Mesh*>(this)->RecalculateBounds();
    return bounds_;
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    // The given box holds until the vertices are next set or fetched for editing, or the mesh is
    // cleared.
    boundsStale_ = false;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    uv2_.clear();
    colors_.clear();
    triangles_.clear();
    subMeshes_.clear();
    bounds_ = Bounds();
    boundsStale_ = false;
    normalsStale_ = false;
    weldStarts_.clear();
    weldVertices_.clear();
    normalSolver_.reset();
    // Touch handles one array at a time and would not match All against Triangles, so the counts
    // are moved by hand. The new triangle count makes IndicesInRange check again.
    dirty_ = static_cast<uint32_t>(MeshArray::All);
    ++version_;
    ++trianglesVersion_;
}

}  // namespace tb
