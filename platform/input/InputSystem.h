#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/input/ButtonStates.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchPhase.h"
#include "platform/input/TouchTracker.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

// Mouse, keyboard, touch and accelerometer state for one frame.
//
// Events are fed at any time (by the window layer and by the automation driver) and take effect at
// the next BeginFrame, in the order they were fed. An event that would undo an edge made earlier in
// the same frame (a release after a press, a lift after a touch-down) waits for the next frame
// together with everything fed after it, so a quick tap is always seen: down in one frame, up in
// the next.
//
// Positions are screen pixels with the origin at the bottom-left corner and +Y up.
//
// Desktop conveniences, both only while mouse-as-touch is on:
//  - the left mouse button is also finger 0 (Began on press, Moved while dragged, Ended on release);
//  - holding Left Ctrl while pressing the left mouse button pins an extra finger at that point
//    (finger ids 1, 2, ... in the order placed). A pinned finger stays down, Stationary, until
//    Left Ctrl is released, when every pinned finger ends. Hold Left Ctrl, click two or three spots,
//    and the toy sees that many fingers.
class InputSystem {
public:
    static constexpr int MouseButtonCount = 8;
    // The finger the mouse stands in for while mouse-as-touch is on.
    static constexpr int MouseFingerId = 0;
    // The key that pins extra fingers with the mouse.
    static constexpr KeyCode PinFingerKey = KeyCode::LeftControl;

    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // --- Feeding: queued, applied at the next BeginFrame ---
    // Buttons: 0 left, 1 right, 2 middle, then extra buttons up to MouseButtonCount - 1.
    void FeedMouseButton(int button, bool down, Vector2 position);
    void FeedMouseMove(Vector2 position);
    void FeedMouseWheel(Vector2 delta);
    void FeedKey(KeyCode key, bool down);
    void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    void FeedAcceleration(Vector3 acceleration);
    // Lets go of everything held: touches end as Canceled, buttons and keys are released.
    void FeedFocusLost();

    // Applies the queued events and computes this frame's edges and touch list.
    void BeginFrame(float unscaledDeltaTime);

    // Hears every event the moment it is queued (after its checks), in feed order; a recorder
    // writes the run's input from here. One listener; nullptr removes it.
    void SetFeedListener(std::function<void(const InputEvent&)> listener) {
        feedListener_ = std::move(listener);
    }

    // --- Settings ---
    // Off by default; windowed runs turn it on so that touch-only toys work with a mouse.
    void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
    bool MouseAsTouch() const { return mouseAsTouch_; }
    // On by default, as on phones: the primary finger also presses mouse button 0 and moves the
    // mouse position. Fingers made by the mouse never press it a second time.
    void SetTouchAsMouse(bool on) { touchAsMouse_ = on; }
    bool TouchAsMouse() const { return touchAsMouse_; }
    // Set by the UI layer, which clears it (nullptr) before it goes away; pointerId -1 means the
    // mouse or primary pointer, otherwise a finger id.
    void SetOverUiQuery(std::function<bool(int pointerId)> query) { overUiQuery_ = std::move(query); }
    bool IsPointerOverUI(int pointerId = -1) const;

    // --- Queries about this frame ---
    bool GetMouseButton(int button) const { return mouseButtons_.Held(button); }
    bool GetMouseButtonDown(int button) const { return mouseButtons_.Down(button); }
    bool GetMouseButtonUp(int button) const { return mouseButtons_.Up(button); }
    Vector3 MousePosition() const { return Vector3{mousePosition_.x, mousePosition_.y, 0.0f}; }
    Vector2 MouseScrollDelta() const { return scrollDelta_; }

    int TouchCount() const { return static_cast<int>(touches_.List().size()); }
    // By index into this frame's list, in order of first contact. A bad index answers a touch with
    // fingerId -1 in phase Canceled, and logs the first time only, since callers tend to repeat it
    // every frame.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return touches_.List(); }

    bool GetKey(KeyCode key) const { return keys_.Held(static_cast<int>(key)); }
    bool GetKeyDown(KeyCode key) const { return keys_.Down(static_cast<int>(key)); }
    bool GetKeyUp(KeyCode key) const { return keys_.Up(static_cast<int>(key)); }
    // Any key or mouse button held.
    bool AnyKey() const { return keys_.AnyHeld() || mouseButtons_.AnyHeld(); }
    // Any key or mouse button went down this frame.
    bool AnyKeyDown() const { return keys_.AnyDown() || mouseButtons_.AnyDown(); }

    // The device's acceleration in units of g, gravity included, in the device's axes (+X to the
    // right of the screen, +Y to its top, +Z out of its face). Until a reading comes (no sensor,
    // nothing fed) it is RestAcceleration: held upright, never zero.
    static constexpr Vector3 RestAcceleration{0.0f, -1.0f, 0.0f};
    Vector3 Acceleration() const { return acceleration_; }

    // The primary pointer: mouse button 0, or the primary finger (the one that touched down while no
    // other finger was down). Fingers made by the mouse count as the mouse, never twice.
    bool PointerDown() const;
    bool PointerHeld() const;
    bool PointerUp() const;
    Vector3 PointerPosition() const;

private:
    using Event = InputEvent;

    void Queue(InputEvent event);
    bool WouldUndoEdge(const Event& event) const;
    bool WouldUndoEdge(const MouseButtonEvent& event) const;
    bool WouldUndoEdge(const KeyEvent& event) const;
    bool WouldUndoEdge(const TouchEvent& event) const;
    bool WouldUndoEdge(const FocusLostEvent& event) const;
    bool WouldUndoEdge(const MouseMoveEvent&) const { return false; }
    bool WouldUndoEdge(const MouseWheelEvent&) const { return false; }
    bool WouldUndoEdge(const AccelerationEvent&) const { return false; }

    void Apply(const MouseButtonEvent& event);
    void Apply(const MouseMoveEvent& event);
    void Apply(const MouseWheelEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const TouchEvent& event);
    void Apply(const AccelerationEvent& event);
    void Apply(const FocusLostEvent& event);

    void BeginTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId, Vector2 position, bool canceled);
    bool IsRealPrimary() const;

    std::vector<Event> queue_;
    // Events held back from the last frame so that an edge was not undone within its own frame.
    std::vector<Event> carried_;

    ButtonStates mouseButtons_{MouseButtonCount};
    ButtonStates keys_{KeyCodeCount};
    TouchTracker touches_;
    Vector2 mousePosition_{0.0f, 0.0f};
    Vector2 scrollDelta_{0.0f, 0.0f};
    Vector3 acceleration_ = RestAcceleration;
    double now_ = 0.0;

    bool mouseAsTouch_ = false;
    bool touchAsMouse_ = true;
    // Finger 0 is currently made by the held mouse.
    bool mouseFingerHeld_ = false;
    // The primary finger currently holds mouse button 0.
    bool touchHoldsMouse_ = false;
    std::function<bool(int)> overUiQuery_;
    std::function<void(const InputEvent&)> feedListener_;
};

}  // namespace tb
