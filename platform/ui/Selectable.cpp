/*
 * Tracks hover and press from pointer events and derives one visible state from them and from
 * interactivity. The events only set flags; Update notices a changed state, fades the target
 * graphic's tint and blends the press scale. SnapTransition skips the fade where the look must be
 * right at once, as on waking, disabling or a new target.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace tb {

namespace {
// The press scale settles in this long, quick enough to feel like a physical key.
constexpr float ScaleTime = 0.08f;
}  // namespace

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::For(Owner()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    SnapTransition();
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides a hover.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::TintFor(State s) const {
    switch (s) {
        case State::Highlighted:
            return colors_.highlighted;
        case State::Pressed:
            return colors_.pressed;
        case State::Disabled:
            return colors_.disabled;
        case State::Normal:
            break;
    }
    return colors_.normal;
}

void Selectable::SnapTransition() {
    shownState_ = CurrentState();
    fadeTo_ = fadeFrom_ = TintFor(shownState_);
    // Marking the fade as finished keeps Update from replaying it.
    fadeElapsed_ = colors_.fadeDuration;
    if (Graphic* g = targetGraphic_.Get()) g->SetTint(fadeTo_);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    // The first pointer owns the press until its own release, so a second finger can neither
    // restart nor end it.
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    pressingPointer_ = e.pointerId;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != pressingPointer_) return;
    pressed_ = false;
    pressingPointer_ = -2;
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    SnapTransition();
}

void Selectable::Update() {
    const float dt = Time::unscaledDeltaTime();
    const State state = CurrentState();
    // Losing interactivity during a press drops it, so it does not reappear when the widget is
    // enabled again.
    if (state == State::Disabled) pressed_ = false;
    if (state != shownState_) {
        shownState_ = state;
        Graphic* g = targetGraphic_.Get();
        // Starting from the tint on show keeps an interrupted fade from jumping.
        fadeFrom_ = g ? g->Tint() : fadeTo_;
        fadeTo_ = TintFor(state);
        fadeElapsed_ = 0;
    }
    if (fadeElapsed_ < colors_.fadeDuration) {
        fadeElapsed_ += dt;
        const float t = colors_.fadeDuration > 0 ? std::min(fadeElapsed_ / colors_.fadeDuration, 1.0f) : 1.0f;
        if (Graphic* g = targetGraphic_.Get()) g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    }

    if (pressScale_ != 1.0f || scaleBlend_ > 0) {
        const float want = pressed_ ? 1.0f : 0.0f;
        // The resting scale is read only when fully released; a new press during the release would
        // otherwise take a half-pressed scale for the resting one.
        if (scaleBlend_ == 0 && want > 0) {
            restScale_ = GetTransform().LocalScale();
            scaleCaptured_ = true;
        }
        if (scaleBlend_ != want && scaleCaptured_) {
            const float step = dt / ScaleTime;
            scaleBlend_ =
                want > scaleBlend_ ? std::min(want, scaleBlend_ + step) : std::max(want, scaleBlend_ - step);
            // The blend is linear: a frame of 0.02 seconds moves it by 0.25, so a press scale of
            // 0.9 gives a factor of 0.975.
            const float k = 1.0f + (pressScale_ - 1.0f) * scaleBlend_;
            GetTransform().SetLocalScale(restScale_ * k);
        }
    }
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    pressingPointer_ = -2;
    // Put back before the blend is cleared, or the pressed scale would stay and be captured as the
    // resting one by the next press.
    if (scaleCaptured_ && scaleBlend_ > 0) GetTransform().SetLocalScale(restScale_);
    scaleBlend_ = 0;
    scaleCaptured_ = false;
    SnapTransition();
}

}  // namespace tb
