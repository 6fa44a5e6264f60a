/*
 * Keeps a State for each pointer id and turns a Process call into handler calls in a fixed order:
 * hover changes, press or drag, release, scroll, and last the removal of a pointer that leaves.
 * Bubble picks the press, click and drag targets once, on the press frame, and the State carries
 * them through later frames. Cancel ends a pointer through the same Release and UpdateHover with
 * nothing hit, so handlers still get their up, end-drag and exit calls, but no click.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace tb {

// Within one object the first matching component in component order wins before the parent is
// tried. Disabled components and those waiting to be destroyed are passed over, so the search
// continues past them. A null `from` gives null.
UiBehaviour* PointerRouter::Bubble(SceneObject* from, uint32_t event) {
    for (SceneObject* o = from; o; o = o->ParentObject()) {
        for (const auto& c : o->Components()) {
            auto* b = dynamic_cast<UiBehaviour*>(c.get());
            if (b && b->Handles(event) && b->IsActiveAndEnabled() && !b->IsDestroyPending()) return b;
        }
    }
    return nullptr;
}

bool PointerRouter::IsDown(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down;
}

UiBehaviour* PointerRouter::PressTarget(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.pressTarget.Get();
}

// The candidate is stored at the press, but this stays null until the pointer has moved far enough
// to start the drag.
UiBehaviour* PointerRouter::DragTarget(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() || !it->second.dragging ? nullptr : it->second.dragTarget.Get();
}

// Handlers no longer above `hit` get their exit first, then new ones get their enter, from the hit
// object upwards. Moving between two children of one panel therefore sends the panel nothing. A
// null `hit` leaves the chain empty, so what was entered is exited.
void PointerRouter::UpdateHover(State& s, SceneObject* hit) {
    // Every handler of enter/exit on the way up from the object hit.
    std::vector<UiBehaviour*> chain;
    for (SceneObject* o = hit; o; o = o->ParentObject()) {
        for (const auto& c : o->Components()) {
            auto* b = dynamic_cast<UiBehaviour*>(c.get());
            if (b && b->Handles(UiEventEnter | UiEventExit) && b->IsActiveAndEnabled()) chain.push_back(b);
        }
    }
    std::vector<Ref<UiBehaviour>> still;
    for (const Ref<UiBehaviour>& old : s.entered) {
        UiBehaviour* b = old.Get();
        // A reference that no longer resolves drops out of the list without an exit call.
        if (!b) continue;
        if (std::find(chain.begin(), chain.end(), b) != chain.end()) {
            still.emplace_back(b);
        } else {
            b->OnPointerExit(s.data);
        }
    }
    for (UiBehaviour* b : chain) {
        const bool known =
            std::any_of(still.begin(), still.end(), [b](const Ref<UiBehaviour>& r) { return r.Get() == b; });
        if (!known) {
            b->OnPointerEnter(s.data);
            still.emplace_back(b);
        }
    }
    s.entered = std::move(still);
}

void PointerRouter::Release(State& s, SceneObject* hit) {
    s.data.held = false;
    if (UiBehaviour* p = s.pressTarget.Get()) p->OnPointerUp(s.data);
    if (s.eligibleForClick) {
        UiBehaviour* c = s.clickTarget.Get();
        // The pointer must come up over something that bubbles to the same click handler it went
        // down on; elsewhere the release sends no click.
        if (c && Bubble(hit, UiEventClick) == c) {
            ++s.data.clickCount;
            c->OnPointerClick(s.data);
        }
    }
    if (s.dragging) {
        if (UiBehaviour* d = s.dragTarget.Get()) d->OnEndDrag(s.data);
    }
    s.down = false;
    s.dragging = false;
    s.data.dragging = false;
    s.eligibleForClick = false;
    s.pressTarget.Reset();
    s.clickTarget.Reset();
    s.dragTarget.Reset();
    s.data.pressed.Reset();
}

void PointerRouter::Process(int pointerId, const Frame& f, const Raycast& raycast) {
    State& s = pointers_[pointerId];
    Ref<Canvas> canvas;
    SceneObject* hit = raycast ? raycast(f.position, canvas) : nullptr;
    s.data.pointerId = pointerId;
    // A new pointer has no last position, so its first frame reports no movement instead of a jump
    // from the origin.
    s.data.delta = s.hasPosition ? f.position - s.lastPosition : Vector2::zero();
    s.data.position = f.position;
    s.data.hovered = hit;
    s.data.canvas = canvas;
    s.data.scrollDelta = f.scroll;
    s.data.used = false;
    // This is the state before the frame's own press: an enter on the press frame sees false, and
    // a release frame keeps true until Release clears it.
    s.data.held = s.down;
    const bool moved = s.hasPosition && !(f.position == s.lastPosition);
    // A pointer held down that went far in one frame passed over whatever lay between: a finger
    // gliding fast over a row of keys enters and leaves each one in the order it crossed them.
    if (moved && s.down && !f.pressed && raycast) {
        const Vector2 from = s.lastPosition;
        const float length = Vector2::Distance(from, f.position);
        // A pointer flung far off the screen is followed coarsely, never for millions of casts.
        const int steps = std::isfinite(length)
                              ? static_cast<int>(std::min(std::ceil(length / kPathStepPixels), 256.0f))
                              : 0;
        // For 30 pixels, ceil(30 / 6) gives 5 steps and casts at 1/5 to 4/5 of the way; the end
        // point is left to the UpdateHover below. Up to 6 pixels the loop does nothing.
        for (int i = 1; i < steps; ++i) {
            const Vector2 at =
                Vector2::Lerp(from, f.position, static_cast<float>(i) / static_cast<float>(steps));
            Ref<Canvas> passedCanvas;
            SceneObject* passed = raycast(at, passedCanvas);
            s.data.position = at;
            s.data.hovered = passed;
            UpdateHover(s, passed);
        }
        s.data.position = f.position;
        s.data.hovered = hit;
    }
    s.hasPosition = true;
    s.lastPosition = f.position;

    UpdateHover(s, hit);

    if (f.pressed && !s.down) {
        s.down = true;
        s.data.held = true;
        s.dragging = false;
        s.eligibleForClick = true;
        s.data.pressPosition = f.position;
        s.data.pressed = hit;
        s.data.delta = Vector2::zero();
        UiBehaviour* press = Bubble(hit, UiEventDown);
        s.pressTarget = press;
        s.clickTarget = Bubble(hit, UiEventClick);
        UiBehaviour* drag = Bubble(hit, UiEventDrag | UiEventBeginDrag);
        s.dragTarget = drag;
        if (press) press->OnPointerDown(s.data);
        if (UiBehaviour* d = s.dragTarget.Get(); d && d->Handles(UiEventInitializePotentialDrag)) {
            d->OnInitializePotentialDrag(s.data);
        }
    } else if (s.down && moved) {
        UiBehaviour* drag = s.dragTarget.Get();
        // Measured from the press point, so slow movement adds up. With the default of 8, a move
        // of (5, 5) is about 7.07 and starts nothing, while (6, 6) is about 8.49 and does.
        if (!s.dragging && drag && Vector2::Distance(f.position, s.data.pressPosition) >= dragThreshold) {
            s.dragging = true;
            s.data.dragging = true;
            drag->OnBeginDrag(s.data);
            if (UiBehaviour* press = s.pressTarget.Get(); press && press != drag) {
                press->OnPointerUp(s.data);
                // Without the reset, Release would send this handler a second up.
                s.pressTarget.Reset();
            }
            // A component that takes both the click and the drag stays eligible and can still be
            // clicked at the end of its drag.
            if (s.clickTarget.Get() != drag) s.eligibleForClick = false;
        }
        if (s.dragging) {
            if (UiBehaviour* d = s.dragTarget.Get()) d->OnDrag(s.data);
        }
    }

    // Tested after the press, so a pointer that goes down and up within one frame gets both calls.
    if (f.released && s.down) Release(s, hit);

    if (!(f.scroll == Vector2::zero())) {
        if (UiBehaviour* sc = Bubble(hit, UiEventScroll)) sc->OnScroll(s.data);
    }

    if (f.leaves) {
        UpdateHover(s, nullptr);
        // The erase destroys `s`, so the exits have to go out before it and nothing may use `s`
        // after it.
        pointers_.erase(pointerId);
    }
}

void PointerRouter::Cancel(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    State& s = it->second;
    if (s.down) {
        s.eligibleForClick = false;
        Release(s, nullptr);
    }
    UpdateHover(s, nullptr);
    pointers_.erase(it);
}

void PointerRouter::CancelAll() {
    while (!pointers_.empty()) Cancel(pointers_.begin()->first);
}

}  // namespace tb
