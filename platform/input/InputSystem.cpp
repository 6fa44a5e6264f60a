/*
 * Turns raw mouse, key, touch and sensor events into per-frame input state. The Feed functions
 * check and queue events; BeginFrame clears the last frame's edges and applies the queue in order
 * until an event would cancel an edge made this frame, then carries the rest over. The mouse can
 * stand in for a finger and the primary finger for mouse button 0, so Apply may change both
 * touches_ and mouseButtons_. The queries read only what BeginFrame has applied, so a fed event
 * stays unseen until then.
 */
#include "platform/input/InputSystem.h"

#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/input/Input.h"

namespace tb {
namespace {

// Who holds mouse button 0: the mouse itself, or the primary finger standing in for it.
constexpr std::uint8_t kFromMouse = 1;
// A bit of its own lets finger and mouse hold button 0 together; lifting one does not release it
// while the other still holds.
constexpr std::uint8_t kFromTouch = 2;
// May share its value with kFromMouse because keys_ is a separate set of buttons.
constexpr std::uint8_t kFromKeyboard = 1;

bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

InputSystem::InputSystem() = default;

InputSystem::~InputSystem() {
    // Another system may have been made current since; that one is left in place.
    if (Input::Current() == this) Input::SetCurrent(nullptr);
}

void InputSystem::Queue(InputEvent event) {
    queue_.push_back(event);
    // The listener hears of an event when it is fed, not when it is applied, and rejected events
    // never reach it. It gets a reference to the queued entry itself.
    if (feedListener_) feedListener_(queue_.back());
}

void InputSystem::FeedMouseButton(int button, bool down, Vector2 position) {
    if (!mouseButtons_.IsValid(button)) {
        LogWarning("Input: ignoring mouse button " + std::to_string(button) + " (expected 0.." +
                   std::to_string(MouseButtonCount - 1) + ")");
        return;
    }
    if (!IsFinite(position)) {
        LogWarning("Input: ignoring mouse button event at a non-finite position");
        return;
    }
    Queue(MouseButtonEvent{button, down, position});
}

void InputSystem::FeedMouseMove(Vector2 position) {
    if (!IsFinite(position)) {
        LogWarning("Input: ignoring mouse move to a non-finite position");
        return;
    }
    Queue(MouseMoveEvent{position});
}

void InputSystem::FeedMouseWheel(Vector2 delta) {
    if (!IsFinite(delta)) {
        LogWarning("Input: ignoring non-finite mouse wheel delta");
        return;
    }
    Queue(MouseWheelEvent{delta});
}

void InputSystem::FeedKey(KeyCode key, bool down) {
    // Dropped without a warning, unlike a code outside the valid range.
    if (key == KeyCode::None) return;
    if (!keys_.IsValid(static_cast<int>(key))) {
        LogWarning("Input: ignoring unknown key code " + std::to_string(static_cast<int>(key)));
        return;
    }
    Queue(KeyEvent{key, down});
}

void InputSystem::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    if (fingerId < 0) {
        LogWarning("Input: ignoring touch with negative finger id " + std::to_string(fingerId));
        return;
    }
    if (!IsFinite(position)) {
        LogWarning("Input: ignoring touch " + std::to_string(fingerId) + " at a non-finite position");
        return;
    }
    Queue(TouchEvent{fingerId, phase, position});
}

void InputSystem::FeedAcceleration(Vector3 acceleration) {
    if (!std::isfinite(acceleration.x) || !std::isfinite(acceleration.y) || !std::isfinite(acceleration.z)) {
        LogWarning("Input: ignoring non-finite acceleration");
        return;
    }
    Queue(AccelerationEvent{acceleration});
}

void InputSystem::FeedFocusLost() {
    Queue(FocusLostEvent{});
}

void InputSystem::BeginFrame(float unscaledDeltaTime) {
    if (!std::isfinite(unscaledDeltaTime) || unscaledDeltaTime < 0.0f) {
        LogWarning("Input: frame time " + std::to_string(unscaledDeltaTime) + " is not usable, using 0");
        unscaledDeltaTime = 0.0f;
    }
    now_ += unscaledDeltaTime;
    // Edges and scroll last one frame, so they are cleared before any event is applied; the held
    // state stays.
    mouseButtons_.BeginFrame();
    keys_.BeginFrame();
    scrollDelta_ = Vector2{0.0f, 0.0f};
    touches_.BeginFrame(unscaledDeltaTime, now_);

    // Events held back last frame go ahead of the newly fed ones, which keeps the order in which
    // they arrived.
    std::vector<Event> pending = std::move(carried_);
    carried_.clear();
    pending.insert(pending.end(), std::make_move_iterator(queue_.begin()),
                   std::make_move_iterator(queue_.end()));
    queue_.clear();

    // The first event never conflicts (no edges exist yet), so every frame makes progress.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (WouldUndoEdge(pending[i])) {
            // The whole tail is carried, not just the blocked event, or later events would
            // overtake it. Down, up, down, up on one button, all fed at once, therefore takes four
            // frames, one edge in each.
            carried_.assign(std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(i)),
                            std::make_move_iterator(pending.end()));
            break;
        }
        std::visit([this](const auto& event) { Apply(event); }, pending[i]);
    }
    touches_.EndFrame();
}

bool InputSystem::WouldUndoEdge(const Event& event) const {
    return std::visit([this](const auto& e) { return WouldUndoEdge(e); }, event);
}

bool InputSystem::WouldUndoEdge(const MouseButtonEvent& event) const {
    if (mouseButtons_.WouldUndoEdge(event.button, kFromMouse, event.down)) return true;
    if (event.button != 0) return false;
    if (event.down) {
        // Only finger 0 can be blocked: a pinned finger always takes an id nobody has listed.
        const bool makesFingerZero = mouseAsTouch_ && !keys_.Held(static_cast<int>(PinFingerKey));
        // The lifted finger is still listed under this id, so a new press waits until the id is
        // free again.
        return makesFingerZero && touches_.IsListedEnded(MouseFingerId);
    }
    // The button may already have been held by a finger and so show no press edge, yet the mouse's
    // own finger can be new this frame and must be seen as begun before it ends.
    return mouseFingerHeld_ && touches_.BeganThisFrame(MouseFingerId);
}

bool InputSystem::WouldUndoEdge(const KeyEvent& event) const {
    if (keys_.WouldUndoEdge(static_cast<int>(event.key), kFromKeyboard, event.down)) return true;
    // Letting go of the key ends the pinned fingers, so it waits when one of them began in this
    // frame.
    return event.key == PinFingerKey && !event.down && touches_.AnyPinnedBeganThisFrame();
}

bool InputSystem::WouldUndoEdge(const TouchEvent& event) const {
    const TouchTracker::Finger* finger = touches_.Find(event.fingerId);
    const bool active = finger && finger->touch.IsActive();
    const bool ends = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    if (ends) {
        if (!active) return false;  // dropped with a warning when applied
        // Ending now would replace the Began phase before anyone could see it.
        if (finger->touch.phase == TouchPhase::Began) return true;
        const bool releasesMouse = touchHoldsMouse_ && touches_.PrimaryId() == event.fingerId;
        return releasesMouse && mouseButtons_.WouldUndoEdge(0, kFromTouch, false);
    }
    if (active) return false;  // a move, or a second Began read as a move
    // The finger touches down: wait if its id is still listed as lifted, or if it would take over
    // as primary from a finger lifted this frame.
    if (finger) return true;
    if (!touches_.WouldBePrimary()) return false;
    if (touches_.PrimaryEndedThisFrame()) return true;
    // Button 0 may have been released by the mouse this frame; a finger pressing it again at once
    // would hide that release.
    return touchAsMouse_ && mouseButtons_.WouldUndoEdge(0, kFromTouch, true);
}

bool InputSystem::WouldUndoEdge(const FocusLostEvent&) const {
    // Losing focus releases everything, so it waits for a frame without new presses; each press is
    // then seen before its release.
    return mouseButtons_.AnyDown() || keys_.AnyDown() || touches_.AnyBeganThisFrame();
}

void InputSystem::Apply(const MouseButtonEvent& event) {
    // A repeated press of a held button (duplicate events) must not pin a second finger.
    const bool wasHeld = mouseButtons_.HeldBy(event.button, kFromMouse);
    mousePosition_ = event.position;
    mouseButtons_.Set(event.button, kFromMouse, event.down);
    if (event.button != 0) return;
    if (event.down) {
        if (!mouseAsTouch_ || wasHeld) return;
        if (keys_.Held(static_cast<int>(PinFingerKey))) {
            // mouseFingerHeld_ is not set here, so this finger neither follows the mouse nor ends
            // with the button; it stays until the pin key is released.
            touches_.Begin(touches_.FreeId(MouseFingerId + 1), event.position, true, true);
        } else if (!touches_.Find(MouseFingerId)) {
            touches_.Begin(MouseFingerId, event.position, true, false);
            mouseFingerHeld_ = true;
        }
    } else if (mouseFingerHeld_) {
        // Keyed on mouseFingerHeld_ rather than on the present settings, so a finger started by
        // the mouse is ended even if mouseAsTouch_ has changed meanwhile.
        touches_.End(MouseFingerId, event.position, false);
        mouseFingerHeld_ = false;
    }
}

void InputSystem::Apply(const MouseMoveEvent& event) {
    mousePosition_ = event.position;
    if (mouseFingerHeld_) touches_.Move(MouseFingerId, event.position, TouchPhase::Moved);
}

void InputSystem::Apply(const MouseWheelEvent& event) {
    // Adds up within the frame: wheel steps of 1 and 2 read as 3.
    scrollDelta_ = Vector2{scrollDelta_.x + event.delta.x, scrollDelta_.y + event.delta.y};
}

void InputSystem::Apply(const KeyEvent& event) {
    keys_.Set(static_cast<int>(event.key), kFromKeyboard, event.down);
    if (event.key == PinFingerKey && !event.down) touches_.EndPinned();
}

// Repairs sequences that arrive out of step: a second Began for an active finger becomes a move, a
// move for an unknown finger becomes a touch-down, and an end for a finger that is not down is
// ignored.
void InputSystem::Apply(const TouchEvent& event) {
    const TouchTracker::Finger* finger = touches_.Find(event.fingerId);
    const bool active = finger && finger->touch.IsActive();
    switch (event.phase) {
        case TouchPhase::Began:
            if (active) {
                touches_.Move(event.fingerId, event.position, TouchPhase::Moved);
                if (touchHoldsMouse_ && touches_.PrimaryId() == event.fingerId)
                    mousePosition_ = event.position;
            } else {
                BeginTouch(event.fingerId, event.position);
            }
            return;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!active) {
                LogWarning("Input: touch " + std::to_string(event.fingerId) +
                           " moved before it began; treating it as a new touch");
                BeginTouch(event.fingerId, event.position);
                return;
            }
            touches_.Move(event.fingerId, event.position, event.phase);
            // Only the finger that holds button 0 drags the mouse position along; other fingers
            // leave it alone.
            if (touchHoldsMouse_ && touches_.PrimaryId() == event.fingerId) mousePosition_ = event.position;
            return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!active) {
                LogWarning("Input: touch " + std::to_string(event.fingerId) +
                           " ended but was not down; ignored");
                return;
            }
            EndTouch(event.fingerId, event.position, event.phase == TouchPhase::Canceled);
            return;
    }
}

void InputSystem::BeginTouch(int fingerId, Vector2 position) {
    // Asked before Begin, since adding the finger can change the answer.
    const bool becomesPrimary = touches_.WouldBePrimary();
    touches_.Begin(fingerId, position, false, false);
    if (becomesPrimary && touchAsMouse_) {
        touchHoldsMouse_ = true;
        mousePosition_ = position;
        mouseButtons_.Set(0, kFromTouch, true);
    }
}

void InputSystem::EndTouch(int fingerId, Vector2 position, bool canceled) {
    touches_.End(fingerId, position, canceled);
    // Relies on the finger still being primary after End; otherwise button 0 would stay held by a
    // finger that is gone.
    if (touchHoldsMouse_ && touches_.PrimaryId() == fingerId) {
        touchHoldsMouse_ = false;
        mousePosition_ = position;
        mouseButtons_.Set(0, kFromTouch, false);
    }
}

void InputSystem::Apply(const AccelerationEvent& event) {
    acceleration_ = event.value;
}

void InputSystem::Apply(const FocusLostEvent&) {
    touches_.CancelAll();
    mouseButtons_.ReleaseAll();
    keys_.ReleaseAll();
    // The flags are cleared along with the finger and button they describe, so a mouse release
    // arriving later does not try to end a finger already canceled.
    mouseFingerHeld_ = false;
    touchHoldsMouse_ = false;
}

bool InputSystem::IsPointerOverUI(int pointerId) const {
    // Without a query installed, no pointer counts as being over the UI.
    return overUiQuery_ ? overUiQuery_(pointerId) : false;
}

Touch InputSystem::GetTouch(int index) const {
    const std::vector<Touch>& list = touches_.List();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::WriteOnce("Input.GetTouch", LogLevel::Warning,
                       "Input: GetTouch(" + std::to_string(index) + ") with " + std::to_string(list.size()) +
                           " touches");
        // An index out of range yields a default Touch, so a caller that ignores TouchCount reads
        // no foreign memory.
        return Touch{};
    }
    return list[static_cast<std::size_t>(index)];
}

bool InputSystem::IsRealPrimary() const {
    const TouchTracker::Finger* primary = touches_.Primary();
    // Fingers made from the mouse are left out because button 0 already speaks for them. A true
    // result also means Primary() is not null, which the pointer queries depend on.
    return primary && !primary->fromMouse;
}

bool InputSystem::PointerDown() const {
    // The finger is checked as well as the button because with touchAsMouse_ off a touch does not
    // press button 0.
    return mouseButtons_.Down(0) || (IsRealPrimary() && touches_.Primary()->touch.phase == TouchPhase::Began);
}

bool InputSystem::PointerHeld() const {
    return mouseButtons_.Held(0) || (IsRealPrimary() && touches_.Primary()->touch.IsActive());
}

bool InputSystem::PointerUp() const {
    if (mouseButtons_.Up(0)) return true;
    if (!IsRealPrimary()) return false;
    const TouchPhase phase = touches_.Primary()->touch.phase;
    // A canceled touch also counts as the pointer going up, so code waiting for a release is not
    // left hanging.
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

Vector3 InputSystem::PointerPosition() const {
    // While a finger holds button 0, mousePosition_ is kept in step by the touch events, so the
    // finger is read directly only when it does not.
    if (IsRealPrimary() && !touchHoldsMouse_) {
        const Vector2 position = touches_.Primary()->touch.position;
        return Vector3{position.x, position.y, 0.0f};
    }
    return MousePosition();
}

}  // namespace tb
