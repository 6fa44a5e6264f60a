/*
 * Keeps a value and a handle size, both from 0 to 1, and shows them by anchoring the handle within
 * its track. A press records where the handle was grabbed, and drags turn the pointer's place,
 * less that grab offset, back into a value. Changes of value, size, direction or handle end in
 * UpdateVisuals.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace tb {

void Scrollbar::Set(float v, bool notify) {
    // NaN becomes 0 first, as it would never equal the stored value and would reach the anchors.
    const float clean = Mathf::Clamp01(std::isnan(v) ? 0.0f : v);
    if (clean == value_) {
        UpdateVisuals();
        return;
    }
    value_ = clean;
    UpdateVisuals();
    // Listeners may set the value again from inside the call; past eight nested calls the value is
    // still stored but no longer announced.
    if (notify && depth_ < 8) {
        ++depth_;
        onValueChanged.Invoke(value_);
        --depth_;
    }
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(std::isnan(s) ? 1.0f : s);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

int Scrollbar::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}
bool Scrollbar::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

RectTransform* Scrollbar::TrackRect() const {
    if (RectTransform* h = handle_.Get()) {
        if (auto* p = dynamic_cast<RectTransform*>(h->Parent())) return p;
    }
    return Rect();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handle_.Get();
    if (!h) return;
    const int axis = Axis();
    // The start moves only over the space the handle leaves free. With size 0.2, value 0.5 spans
    // 0.4 to 0.6; reversed, value 0 starts at 0.8.
    const float start = Reversed() ? (1.0f - size_) * (1.0f - value_) : (1.0f - size_) * value_;
    Vector2 aMin = Vector2::zero();
    Vector2 aMax = Vector2::one();
    aMin[axis] = start;
    aMax[axis] = start + size_;
    h->SetAnchors(aMin, aMax);
}

void Scrollbar::DragTo(const PointerEventData& e) {
    RectTransform* track = TrackRect();
    if (!track) return;
    const int axis = Axis();
    const tb::Rect r = track->Rect();
    const float length = axis == 0 ? r.width : r.height;
    const float travel = length * (1.0f - size_);
    // A handle that fills the track has nowhere to go, and dividing by its travel would fail.
    if (travel <= 0) return;
    const Vector2 local = track->WorldToLocal(e.position);
    const float handleStart = local[axis] - grabOffset_ - (axis == 0 ? r.x : r.y);
    float v = handleStart / travel;
    if (Reversed()) v = 1.0f - v;
    SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    RectTransform* track = TrackRect();
    RectTransform* h = handle_.Get();
    if (!track || !h) return;
    const int axis = Axis();
    const tb::Rect r = track->Rect();
    const float length = axis == 0 ? r.width : r.height;
    const Vector2 local = track->WorldToLocal(e.position);
    const float handleLen = length * size_;
    if (h->ContainsWorldPoint(e.position)) {
        const tb::Rect hr = h->Rect();
        // The handle's corner is converted to track space, the space DragTo measures in, so
        // grabbing it does not make it jump.
        const Vector3 hmin = track->InverseTransformPoint(h->TransformPoint(Vector3(hr.Min())));
        grabOffset_ = local[axis] - (axis == 0 ? hmin.x : hmin.y);
    } else {
        // A press on the track brings the handle's middle to the finger.
        grabOffset_ = handleLen * 0.5f;
        DragTo(e);
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (IsInteractable()) DragTo(e);
}

}  // namespace tb
