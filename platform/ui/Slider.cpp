/*
 * Holds a value within a range, optionally whole, and shows it through the anchors of a fill and a
 * handle. Pointer input becomes a share of the track, then a value, and goes through Set like
 * changes made in code. Set cleans the value, refreshes the visuals and only then tells the
 * listeners, so they see a slider already up to date.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace tb {

namespace {
// Listeners that keep setting new values to each other would never end; this many nested
// changes is far beyond any snapping rule.
constexpr int MaxNesting = 8;
}  // namespace

float Slider::Clean(float v) const {
    if (std::isnan(v)) v = min_;
    // The bounds are ordered here, so a range whose minimum is above its maximum still works and
    // simply runs backwards.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    const float clean = Clean(v);
    if (clean == value_) {
        // An unchanged value can still need a new place: 5 sits at 0.5 in a range of 0 to 10, but
        // at 0.25 in 0 to 20.
        UpdateVisuals();
        return;
    }
    // Beyond the limit the new value is refused before it is stored, so the last accepted one
    // stays on show.
    if (depth_ >= MaxNesting) {
        LogWarning("Slider '", Owner().Path(),
                   "': value-changed listeners keep changing the value; stopping at ", value_);
        return;
    }
    value_ = clean;
    UpdateVisuals();
    if (!notify) return;
    ++depth_;
    onValueChanged.Invoke(value_);
    --depth_;
}

float Slider::NormalizedValue() const {
    // A range of no width has no share to compute, so the slider rests at its start.
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::Lerp(min_, max_, n));
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    if (wholeNumbers_) {
        // Whole bounds ensure that rounding a clamped value cannot push it outside the range.
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    Set(value_, true);
    // Set returns without a refresh when it hits the nesting limit, yet the range has changed.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    // Going through SetRange rounds the bounds and then the current value under the new rule.
    SetRange(min_, max_);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}
bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

RectTransform* Slider::TrackRect() const {
    // The handle moves inside its parent (the handle area); without a handle, the fill's parent.
    if (RectTransform* h = handle_.Get()) {
        if (auto* p = dynamic_cast<RectTransform*>(h->Parent())) return p;
    }
    if (RectTransform* f = fill_.Get()) {
        if (auto* p = dynamic_cast<RectTransform*>(f->Parent())) return p;
    }
    return Rect();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Axis();
    const bool rev = Reversed();
    // The fill stretches from the starting end to the value, while the handle's anchors meet at
    // it. Reversed at 0.3, the fill covers 0.7 to 1 and the handle sits at 0.7.
    if (RectTransform* f = fill_.Get()) {
        Vector2 aMin = Vector2::zero();
        Vector2 aMax = Vector2::one();
        if (rev)
            aMin[axis] = 1.0f - n;
        else
            aMax[axis] = n;
        f->SetAnchors(aMin, aMax);
    }
    if (RectTransform* h = handle_.Get()) {
        Vector2 aMin = Vector2::zero();
        Vector2 aMax = Vector2::one();
        const float at = rev ? 1.0f - n : n;
        aMin[axis] = at;
        aMax[axis] = at;
        h->SetAnchors(aMin, aMax);
        Vector2 ap = h->AnchoredPosition();
        // Only the offset along the track is cleared, so the anchors alone place the handle there;
        // its offset across the track is kept.
        ap[axis] = 0;
        h->SetAnchoredPosition(ap);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = TrackRect();
    if (!track) return;
    const tb::Rect r = track->Rect();
    const int axis = Axis();
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    const Vector2 local = track->WorldToLocal(e.position);
    // On a track from -100 to 100, a pointer at 50 with no grab offset gives 150 / 200, or 0.75;
    // reversed, that becomes 0.25.
    float n = (local[axis] - dragOffset_ - (axis == 0 ? r.x : r.y)) / length;
    n = Mathf::Clamp01(n);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // An offset left from an earlier grab would shift a press on the track.
    dragOffset_ = 0;
    // Grabbing the handle keeps it under the finger; pressing the track jumps to the finger.
    if (RectTransform* h = handle_.Get(); h && h->ContainsWorldPoint(e.position)) {
        RectTransform* track = TrackRect();
        const Vector2 local = track->WorldToLocal(e.position);
        // The offset is taken from the handle's centre in track space, as the value marks the
        // centre's place. Returning here leaves the value alone until the pointer moves.
        const Vector3 handleCentre =
            track->InverseTransformPoint(h->TransformPoint(Vector3(h->Rect().Center())));
        dragOffset_ = local[Axis()] - (Axis() == 0 ? handleCentre.x : handleCentre.y);
        return;
    }
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e);
}

}  // namespace tb
