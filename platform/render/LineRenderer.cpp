/*
 * Turns a list of points into a ribbon mesh at draw time. The setters only change the point list,
 * so the mesh stays stale until CollectDraws has Build run again. Build puts world-space points
 * with width, colour and facing into scratch_, BuildLineMesh expands them into data_, and the
 * result is copied into mesh_ around the origin held in drawMatrix_. Length and GetBounds work
 * from the points directly and need no Build first.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"

namespace tb {

namespace {
const std::shared_ptr<Material>& DefaultLineMaterial() {
    // One material serves every line that keeps the default, so changing its properties through
    // one renderer shows on all of them.
    static const std::shared_ptr<Material> m = Material::Create("Sprite");
    return m;
}
}  // namespace

LineRenderer::LineRenderer() {
    SetSharedMaterial(DefaultLineMaterial());
    // A ribbon has no thickness to shade with: casting would only draw its edge into the map.
    SetCastShadows(false);
    mesh_ = Mesh::Create("Line");
    mesh_->MarkDynamic();
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(int count) {
    count = std::max(count, 0);
    // Added points coincide with the last one, and BuildLineMesh skips such points, so they add no
    // ribbon until they are moved.
    const Vector3 fill = positions_.empty() ? Vector3::zero() : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        LogOnce("LineRenderer.index", LogLevel::Warning,
                Str("LineRenderer '", Owner().Name(), "': no point ", index, " of ", PositionCount()));
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3::zero();
    return positions_[static_cast<size_t>(index)];
}

Vector3 LineRenderer::WorldPoint(size_t i) const {
    // Only the position goes through the transform. Widths are applied afterwards in world units,
    // so scaling the object spreads local points apart without thickening the line.
    return useWorldSpace ? positions_[i] : GetTransform().TransformPoint(positions_[i]);
}

float LineRenderer::Length() const {
    float length = 0;
    for (size_t i = 1; i < positions_.size(); ++i)
        length += Vector3::Distance(WorldPoint(i - 1), WorldPoint(i));
    if (shape.loop && positions_.size() >= 3)
        length += Vector3::Distance(WorldPoint(positions_.size() - 1), WorldPoint(0));
    return length;
}

// Takes two passes because a point's share of the line needs the full length. Points at x = 0, 1
// and 4 get distances 0, 1 and 4, then shares 0, 0.25 and 1; widths from 0.1 to 0.3 give the
// middle one 0.15.
void LineRenderer::Build(const DrawView& view) {
    const size_t n = positions_.size();
    scratch_.resize(n);
    const bool closed = shape.loop && n >= 3;
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        LinePoint& p = scratch_[i];
        p.position = WorldPoint(i);
        if (i > 0) total += Vector3::Distance(scratch_[i - 1].position, p.position);
        p.u = total;  // distance so far; shared out below
    }
    // In a loop the last point's share stays below 1, as the closing segment takes the rest: a
    // unit square has shares 0, 0.25, 0.5 and 0.75.
    const float closing = closed ? Vector3::Distance(scratch_[n - 1].position, scratch_[0].position) : 0.0f;
    const float length = total + closing;
    // The lower bound keeps the divisions by tile finite when the start width is zero.
    const float tile = tileLength > 0 ? tileLength : std::max(startWidth * widthMultiplier, 1e-4f);
    const Vector3 flatFacing = -GetTransform().Forward();
    for (size_t i = 0; i < n; ++i) {
        LinePoint& p = scratch_[i];
        const float share = length > 0 ? p.u / length : 0.0f;
        p.width = widthCurve ? widthMultiplier * widthCurve->Evaluate(share)
                             : widthMultiplier * (startWidth + (endWidth - startWidth) * share);
        p.color = colorGradient ? colorGradient->Evaluate(share) : Color::Lerp(startColor, endColor, share);
        if (alignment == Alignment::TransformZ || !view.valid) {
            p.facing = flatFacing;
        } else {
            // Perspective facing differs from point to point and is not unit length here;
            // BuildLineMesh normalizes it.
            p.facing = view.orthographic ? -view.forward : (view.eye - p.position);
        }
        // Replaces the distance with the texture coordinate, so it must come after share is taken.
        // At distance 3 with a tile of 0.5, u is 6.
        p.u = textureMode == TextureMode::Stretch ? share : p.u / tile;
    }
    // Works on a copy because closingU is derived here; a value set in the public shape has no
    // effect.
    LineShape s = shape;
    s.closingU = textureMode == TextureMode::Stretch ? 1.0f : length / tile;
    BuildLineMesh(scratch_, s, data_);
    // Vertices sit around the line's middle, which is also where a blended line sorts from.
    Vector3 lo = Vector3::zero(), hi = Vector3::zero();
    for (size_t i = 0; i < n; ++i) {
        // Starts from the first point rather than zero, so that the world origin doesn't stretch
        // the box.
        lo = i == 0 ? scratch_[i].position : Vector3::Min(lo, scratch_[i].position);
        hi = i == 0 ? scratch_[i].position : Vector3::Max(hi, scratch_[i].position);
    }
    const Vector3 middle = (lo + hi) * 0.5f;
    drawMatrix_ = Matrix4x4::Translate(middle);
    std::vector<Vector3>& v = mesh_->EditVertices();
    v.resize(data_.vertices.size());
    // drawMatrix_ adds the middle back when drawing, so both must come from the same Build.
    for (size_t i = 0; i < v.size(); ++i) v[i] = data_.vertices[i] - middle;
    mesh_->EditUV() = data_.uv;
    mesh_->EditColors() = data_.colors;
    mesh_->EditTriangles() = data_.triangles;
}

Bounds LineRenderer::GetBounds() const {
    Bounds b;
    if (positions_.empty()) {
        b.center = GetTransform().Position();
        return b;
    }
    Vector3 lo = WorldPoint(0), hi = lo;
    for (size_t i = 1; i < positions_.size(); ++i) {
        const Vector3 p = WorldPoint(i);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    // Half the widest width on every side: round caps and miters stay inside miterLimit of it.
    float widest = std::max(startWidth, endWidth);
    if (widthCurve) {
        // With a curve the start and end widths play no part, so the maximum starts over and is
        // taken from 17 evenly spaced samples.
        widest = 0;
        for (int k = 0; k <= 16; ++k)
            widest = std::max(widest, widthCurve->Evaluate(static_cast<float>(k) / 16));
    }
    // Widths 0.1 and 0.3 with a multiplier of 1 and a miter limit of 2 pad by 0.5 × 0.3 × 2 = 0.3.
    const float pad = 0.5f * std::fabs(widest * widthMultiplier) * std::max(shape.miterLimit, 1.0f);
    const Vector3 r(pad, pad, pad);
    b.SetMinMax(lo - r, hi + r);
    return b;
}

void LineRenderer::CollectDraws(DrawSink& sink) {
    const Material* mat = SharedMaterial().get();
    if (!mat || positions_.size() < 2) return;
    // The shadow pass has no viewer and draws the ribbon as the camera last saw it.
    if (sink.View().valid || mesh_->VertexCount() == 0) Build(sink.View());
    // Still empty after a Build when fewer than two distinct points remain.
    if (mesh_->VertexCount() == 0) return;
    sink.Add(mesh_.get(), 0, mat, &drawMatrix_, nullptr, SortingOrder());
}

void LineRenderer::DumpFields(nlohmann::json& out) const {
    out["points"] = positions_.size();
    out["length"] = Length();
}

}  // namespace tb
