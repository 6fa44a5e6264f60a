/*
 * Moves a content rectangle inside a viewport in answer to drags, the wheel, a linked scrollbar
 * and its own momentum. Each of these works out a wanted anchored position, and CalculateOffset
 * tells how far that would leave a gap at an edge of the view. LateUpdate springs or coasts the
 * content while it is not dragged, and during a drag it samples the speed that will carry on after
 * release. AfterMove then brings the scrollbar and the listeners up to date.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace tb {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return Rect();
}

void ScrollRect::SetDecelerationRate(float r) {
    decelerationRate_ = Mathf::Clamp01(r);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    scrollbar_ = bar;
    if (bar) {
        // The bar drives the content through this listener; AfterMove answers with
        // SetValueWithoutNotify, so the two do not call each other in a loop.
        bar->onValueChanged.AddListener(this, [this](float v) { SetVerticalNormalizedPosition(v); });
    }
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    if (!view) return {};
    const tb::Rect r = view->Rect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = Viewport();
    RectTransform* content = content_.Get();
    if (!view || !content) return {};
    // The content's corners in the viewport's space.
    const auto corners = content->GetWorldCorners();
    // The box starts inside out so that the first corner replaces both ends. Rotated or scaled
    // content is measured by the upright box around its corners.
    Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& c : corners) {
        const Vector3 p = view->InverseTransformPoint(c);
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    // Content smaller than the view is treated as view-sized, aligned by its pivot, so a short
    // list rests at its top rather than anywhere.
    const Bounds vb = ViewBounds();
    // With a view from 0 to 100 and content from 60 to 100 with pivot y 1, the excess of 60 all
    // goes below: the bounds become 0 to 100 and no correction is due.
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = (vb.max[axis] - vb.min[axis]) - (hi[axis] - lo[axis]);
        if (excess > 0) {
            lo[axis] -= excess * pivot[axis];
            hi[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    return {lo, hi};
}

// Returns the shift that would close the gap if the content were first moved by delta. With a view
// from 0 to 100 and content from 0 to 300, a delta of 20 lifts the lower edge to 20, so the offset
// is -20. Locked axes and Unrestricted movement give zero, and the small tolerance keeps rounding
// noise from waking the spring.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movement_ == MovementType::Unrestricted) return offset;
    const Bounds cb = ContentBounds();
    const Bounds vb = ViewBounds();
    const bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = cb.min[axis] + delta[axis];
        const float max = cb.max[axis] + delta[axis];
        if (min > vb.min[axis] + 1e-3f) {
            offset[axis] = vb.min[axis] - min;
        } else if (max < vb.max[axis] - 1e-3f) {
            offset[axis] = vb.max[axis] - max;
        }
    }
    return offset;
}

// Gives the part of an over-pull that is shown, with its sign. It grows ever more slowly and stays
// below the view size: a pull of 100 in a view of 400 shows about 48.
float ScrollRect::RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretch);
}

// A locked axis keeps its present coordinate here, so callers may compute both axes freely.
void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!horizontal_) p.x = current.x;
    if (!vertical_) p.y = current.y;
    if (!(p == current)) content->SetAnchoredPosition(p);
}

// Measures how far the view's lower edge lies above the content's, as a share of the hidden
// length. Content of 300 in a view of 100 hides 200; with its lower edge 200 below the view's, the
// result is 1. It is not clamped, so stretched content can read below 0 or above 1.
Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds cb = ContentBounds();
    const Bounds vb = ViewBounds();
    Vector2 n{};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = (cb.max[axis] - cb.min[axis]) - (vb.max[axis] - vb.min[axis]);
        // With nothing to scroll there is no range to divide by, so the answer is 0 at rest and 1
        // when the content hangs below the view.
        if (range <= 1e-3f) {
            n[axis] = vb.min[axis] > cb.min[axis] + 1e-3f ? 1.0f : 0.0f;
            continue;
        }
        n[axis] = (vb.min[axis] - cb.min[axis]) / range;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Bounds cb = ContentBounds();
    const Bounds vb = ViewBounds();
    Vector2 p = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = (cb.max[axis] - cb.min[axis]) - (vb.max[axis] - vb.min[axis]);
        if (range <= 0) continue;
        // This inverts NormalizedPosition: for a view starting at 0 and a range of 200, a value of
        // 1 wants the content's lower edge at -200.
        const float wantMin = vb.min[axis] - Mathf::Clamp01(n[axis]) * range;
        p[axis] += wantMin - cb.min[axis];
    }
    SetContentPosition(p);
    // Left-over speed would carry the content away from the place just set.
    velocity_ = Vector2::zero();
    AfterMove();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    Vector2 n = NormalizedPosition();
    n.y = y;
    SetNormalizedPosition(n);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A touch halts coasting content at once, even if it never turns into a drag.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = Viewport();
    RectTransform* content = content_.Get();
    // A second pointer cannot take over a drag in progress.
    if (!view || !content || dragging_) return;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    // From where the finger went down, so the content stays under it across the drag threshold.
    pointerStartLocal_ = view->WorldToLocal(e.pressPosition);
    contentStartPosition_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* view = Viewport();
    RectTransform* content = content_.Get();
    if (!dragging_ || e.pointerId != dragPointer_ || !view || !content) return;
    const Vector2 local = view->WorldToLocal(e.position);
    // The position is rebuilt from the start of the drag on each event, so errors do not add up
    // and an over-pull unwinds as the finger returns.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // The full offset puts the content on the edge, and the Elastic branch then gives back the
    // damped part of the pull. Clamped movement stays on the edge.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const Bounds vb = ViewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], vb.max[axis] - vb.min[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    // Another pointer's release must not end this drag; -2 marks that no pointer holds it.
    if (e.pointerId == dragPointer_) {
        dragging_ = false;
        dragPointer_ = -2;
    }
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* content = content_.Get();
    if (!content) return;
    // If only the vertical axis scrolls, a purely sideways wheel step is used as a vertical one.
    Vector2 delta = e.scrollDelta;
    // A wheel turned up shows what is above: the content moves down.
    if (vertical_ && !horizontal_ && delta.y == 0) delta.y = delta.x;
    Vector2 position = content->AnchoredPosition();
    position.x += delta.x * scrollSensitivity_;
    position.y -= delta.y * scrollSensitivity_;
    if (movement_ != MovementType::Unrestricted)
        position += CalculateOffset(position - content->AnchoredPosition());
    // The wheel moves in whole steps, corrected to the edge even when Elastic, and must not mix
    // with earlier momentum.
    velocity_ = Vector2::zero();
    SetContentPosition(position);
    AfterMove();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (!(offset == Vector2::zero()) || !(velocity_ == Vector2::zero()))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement_ == MovementType::Elastic && std::fabs(offset[axis]) < 0.05f && offset[axis] != 0) {
                // The spring's tail is invisible but endless: land on the edge.
                position[axis] += offset[axis];
                velocity_[axis] = 0;
            } else if (movement_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // SmoothDamp reads and updates the speed, so momentum from the release flows into
                // the spring. It is kept for the next frame unless it has dropped below one unit
                // per second.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity_, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // Raising the rate to the frame time makes the decay independent of frame rate: at
                // 0.135, a speed of 1000 falls to 135 after one second, however many frames that
                // took.
                velocity_[axis] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            // Checked after the step so that no frame shows the content past an end. Only the axis
            // that hit loses its speed.
            const Vector2 clampOffset = CalculateOffset(position - content->AnchoredPosition());
            position += clampOffset;
            for (int axis = 0; axis < 2; ++axis) {
                if (clampOffset[axis] != 0) velocity_[axis] = 0;
            }
        }
        SetContentPosition(position);
    }
    const Vector2 now = content->AnchoredPosition();
    // The first frame after enabling has no earlier position to compare with. Blending by ten
    // times the frame time, a sixth at 60 frames per second, keeps one jerky frame from deciding
    // the release speed.
    if (dragging_ && inertia_ && hasPrev_ && dt > 0) {
        const Vector2 newVelocity = (now - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    prevPosition_ = now;
    hasPrev_ = true;
    AfterMove();
}

void ScrollRect::AfterMove() {
    const Vector2 n = NormalizedPosition();
    if (Scrollbar* bar = scrollbar_.Get()) {
        const Bounds cb = ContentBounds();
        const Bounds vb = ViewBounds();
        const float contentH = cb.max.y - cb.min.y;
        // The handle covers the visible share of the content: a view of 100 over content of 400
        // gives 0.25.
        bar->SetSize(contentH > 0 ? Mathf::Clamp01((vb.max.y - vb.min.y) / contentH) : 1.0f);
        bar->SetValueWithoutNotify(n.y);
    }
    if (!(n == lastNormalized_)) {
        // Stored before the call, so a listener that moves the content again is compared with the
        // new position.
        lastNormalized_ = n;
        onValueChanged.Invoke(n);
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
    // The content may be moved while disabled, and that jump must not count as drag speed.
    hasPrev_ = false;
}

}  // namespace tb
