#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiBehaviour.h"

namespace tb {

class SceneObject;

// Turns one pointer's frames (position, went down, went up, wheel) into UI events: enter and exit
// as it moves between objects; down, up and click; a drag once it has moved `dragThreshold`
// pixels from where it went down. Each event goes to the nearest handler upwards from the object
// hit. When a drag starts on a handler other than the one that took the press (a button inside a
// scroll view), the press is released and the click is off.
// While a pointer is down, the path it moved since its last frame is followed every
// `kPathStepPixels`, so enter and exit come for everything it crossed, however fast.
class PointerRouter {
public:
    using Raycast = std::function<SceneObject*(Vector2 screenPoint, Ref<Canvas>& canvasOut)>;

    struct Frame {
        Vector2 position;
        bool pressed = false;   // went down this frame
        bool released = false;  // went up (or was cancelled) this frame
        Vector2 scroll{};
        bool leaves = false;  // a finger that lifted: it stops hovering too
    };

    float dragThreshold = 8.0f;
    static constexpr float kPathStepPixels = 6.0f;

    void Process(int pointerId, const Frame& frame, const Raycast& raycast);
    // Ends a pointer that went away without a release event (focus loss, disabled system).
    void Cancel(int pointerId);
    void CancelAll();
    bool IsTracked(int pointerId) const { return pointers_.count(pointerId) > 0; }
    bool IsDown(int pointerId) const;
    // The objects handling this pointer's press and drag, for tests.
    UiBehaviour* PressTarget(int pointerId) const;
    UiBehaviour* DragTarget(int pointerId) const;

    // Nearest component at or above `from` that answers `event`.
    static UiBehaviour* Bubble(SceneObject* from, uint32_t event);

private:
    struct State {
        PointerEventData data;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool hasPosition = false;
        Vector2 lastPosition{};
        Ref<UiBehaviour> pressTarget;
        Ref<UiBehaviour> clickTarget;
        Ref<UiBehaviour> dragTarget;
        std::vector<Ref<UiBehaviour>> entered;
    };

    void UpdateHover(State& s, SceneObject* hit);
    void Release(State& s, SceneObject* hit);

    std::map<int, State> pointers_;
};

}  // namespace tb
