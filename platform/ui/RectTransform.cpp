/*
 * Derives a rectangle and its local position from anchors, pivot, size delta and anchored
 * position, lazily. Reads go through EnsureFresh, which refreshes the parent chain first and calls
 * Recompute only if this rectangle is stale, has a new parent, or the parent's version moved on.
 * Setters refresh before changing a field, so a pending direct move is adopted under the old
 * values, and then call Recompute themselves. The last written local position is the link between
 * both directions: a difference from it means someone moved the transform directly.
 */
#include "platform/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"

namespace tb {

// The cast result is kept for as long as Parent() returns the same pointer. It is null at the root
// and under a plain Transform, and a refresh then goes no further up.
const RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* p = Parent();
    if (p != castFrom_) {
        castFrom_ = p;
        castParent_ = dynamic_cast<const RectTransform*>(p);
    }
    return castParent_;
}

tb::Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->Rect() : tb::Rect{};
}

// A direct move shows as a difference from the last position written here. If that was x = 10 and
// the transform is now at 15, the anchored position gains 5. Changes in z are ignored.
void RectTransform::AdoptDirectMoves() const {
    const Vector3 local = LocalPosition();
    if (local.x != lastWrittenLocal_.x || local.y != lastWrittenLocal_.y) {
        anchoredPosition_ += Vector2(local.x - lastWrittenLocal_.x, local.y - lastWrittenLocal_.y);
        lastWrittenLocal_ = Vector2(local.x, local.y);
    }
}

void RectTransform::EnsureFresh() const {
    const RectTransform* parent = ParentRectTransform();
    if (parent) parent->EnsureFresh();
    // Read only after the parent has refreshed itself, since that may raise its version.
    const uint32_t parentVersion = parent ? parent->rectVersion_ : 0;
    if (stale_ || parent != seenParent_ || parentVersion != seenParentVersion_) {
        Recompute();
    } else {
        AdoptDirectMoves();
    }
}

void RectTransform::Recompute() const {
    // While stale, the local position is not a move to keep: it is about to be overwritten from
    // the anchored position.
    if (!stale_) AdoptDirectMoves();
    const RectTransform* parent = ParentRectTransform();
    const tb::Rect pr = parent ? parent->Rect() : tb::Rect{};
    seenParent_ = parent;
    seenParentVersion_ = parent ? parent->rectVersion_ : 0;
    stale_ = false;

    // Example for x: a parent spanning -200 to 200, anchors 0 and 1, size delta -20 and pivot 0.5
    // give a width of 400 - 20 = 380, a pivot at -200 + 400 * 0.5 = 0 and a rectangle starting at
    // -190.
    const Vector2 aMin = pr.Min() + Vector2::Scale(pr.Size(), anchorMin_);
    const Vector2 aMax = pr.Min() + Vector2::Scale(pr.Size(), anchorMax_);
    const Vector2 size = (aMax - aMin) + sizeDelta_;
    const Vector2 pivotPos = aMin + Vector2::Scale(aMax - aMin, pivot_) + anchoredPosition_;
    const tb::Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // Children depend on this rectangle only in its own local space, so a mere move leaves the
    // version alone and does not make them recompute.
    if (!(rect == rect_)) {
        rect_ = rect;
        ++rectVersion_;
    }
    const Vector3 local = LocalPosition();
    if (local.x != pivotPos.x || local.y != pivotPos.y) {
        // The cast is the price of lazy reads: the local position is a cache of the anchored one.
        const_cast<RectTransform*>(this)->SetLocalPosition(Vector3(pivotPos.x, pivotPos.y, local.z));
    }
    lastWrittenLocal_ = pivotPos;
}

Vector2 RectTransform::AnchoredPosition() const {
    EnsureFresh();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    EnsureFresh();
    anchorMin_ = v;
    Recompute();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    EnsureFresh();
    anchorMax_ = v;
    Recompute();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    EnsureFresh();
    anchorMin_ = min;
    anchorMax_ = max;
    Recompute();
}
// The anchored position stays as it is, so the rectangle shifts around it: with a width of 100,
// going from pivot 0.5 to 0 changes its local span from -50..50 to 0..100.
void RectTransform::SetPivot(Vector2 v) {
    EnsureFresh();
    pivot_ = v;
    Recompute();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureFresh();
    anchoredPosition_ = v;
    Recompute();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    EnsureFresh();
    sizeDelta_ = v;
    Recompute();
}

Vector2 RectTransform::OffsetMin() const {
    EnsureFresh();
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::OffsetMax() const {
    EnsureFresh();
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Recompute();
}
// The mirror case: the anchored position takes the pivot's share of the change, which keeps
// OffsetMin where it was.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Recompute();
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    EnsureFresh();
    anchorMin_ = Vector2::zero();
    anchorMax_ = Vector2::one();
    // With left 10, right 30 and pivot 0.5, the size delta is -40 and the anchored position 10 -
    // 20 = -10, which gives offsets of 10 and -30 from the parent's edges.
    sizeDelta_ = Vector2(-(left + right), -(bottom + top));
    // With both edges given, the pivot's place between them is fixed whatever the pivot.
    anchoredPosition_ = Vector2(left + (-(left + right)) * pivot_.x, bottom + (-(bottom + top)) * pivot_.y);
    Recompute();
}

tb::Rect RectTransform::Rect() const {
    EnsureFresh();
    return rect_;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Rect() has to come before the matrix is read, because refreshing can write new local
    // positions here and in the parents.
    const tb::Rect r = Rect();
    const Matrix4x4& m = LocalToWorldMatrix();
    return {m.MultiplyPoint3x4(Vector3(r.XMin(), r.YMin(), 0)),
            m.MultiplyPoint3x4(Vector3(r.XMin(), r.YMax(), 0)),
            m.MultiplyPoint3x4(Vector3(r.XMax(), r.YMax(), 0)),
            m.MultiplyPoint3x4(Vector3(r.XMax(), r.YMin(), 0))};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<size_t>(i)];
}

// For a rotated rectangle the box is larger than the rectangle itself: 100 by 100 turned by 45
// degrees gives about 141 by 141.
tb::Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    Vector2 lo(c[0].x, c[0].y), hi = lo;
    for (const Vector3& p : c) {
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    return tb::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Vector2 RectTransform::WorldToLocal(Vector2 point) const {
    EnsureFresh();
    // The point has no depth of its own, so it is given this transform's world z.
    const Vector3 p = InverseTransformPoint(Vector3(point.x, point.y, Position().z));
    return {p.x, p.y};
}

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    // Shrunk to nothing (a button scaled to 0 until it is shown) it covers no point: its inverse
    // would be the zero matrix, which takes every point to its middle.
    EnsureFresh();
    Matrix4x4 inverse;
    if (!LocalToWorldMatrix().TryInverse(inverse)) return false;
    const tb::Rect r = Rect();
    const Vector2 local = WorldToLocal(point);
    // Closed on every edge: a tap on the exact border of a button still counts.
    const tb::Rect n = r.Normalized();
    // The size can be negative, for example an anchor span of 50 with a size delta of -80, so the
    // comparison uses the normalized rectangle.
    return local.x >= n.XMin() && local.x <= n.XMax() && local.y >= n.YMin() && local.y <= n.YMax();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const tb::Rect pr = ParentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    EnsureFresh();
    // The anchors already contribute their span of the parent, so only the rest goes into the size
    // delta: a parent of 400 with anchors 0.25 and 0.75 gives 200, and a size of 300 needs 100.
    // The pivot point stays where it is and the rectangle grows around it.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Recompute();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    EnsureFresh();
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
    // The anchored position places the pivot, not the edge. For the right edge with inset 10, size
    // 100 and pivot 0.5 it is -10 - 50 = -60, which leaves the rectangle's right side 10 inside
    // the parent's.
    anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    Recompute();
}

void RectTransform::OnHierarchyChanged() {
    // Whatever SetParent did to the local position, the anchored position is what stays.
    lastWrittenLocal_ = Vector2(LocalPosition().x, LocalPosition().y);
    // Being stale makes Recompute skip the adoption step and write x and y anew from the anchored
    // position under the new parent.
    stale_ = true;
    Recompute();
}

void RectTransform::DumpFields(nlohmann::json& out) const {
    Transform::DumpFields(out);
    const tb::Rect r = Rect();
    const Vector2 ap = AnchoredPosition();
    out["anchorMin"] = {anchorMin_.x, anchorMin_.y};
    out["anchorMax"] = {anchorMax_.x, anchorMax_.y};
    out["pivot"] = {pivot_.x, pivot_.y};
    out["anchoredPosition"] = {ap.x, ap.y};
    out["sizeDelta"] = {sizeDelta_.x, sizeDelta_.y};
    out["rect"] = {r.x, r.y, r.width, r.height};
}

}  // namespace tb
