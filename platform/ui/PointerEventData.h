#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"

namespace tb {

class Canvas;

// What a UI handler learns about one pointer (the mouse, id -1, or a finger by its id). Positions
// are screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position{};
    Vector2 delta{};  // since the last event of this pointer
    Vector2 pressPosition{};
    Vector2 scrollDelta{};  // mouse wheel, in wheel steps
    int clickCount = 0;
    bool dragging = false;
    // Between the pointer's down and its up (a finger on the glass, a mouse button held): an
    // enter while held is a finger sliding on, one without is a mouse hovering.
    bool held = false;
    // The object under the pointer now, and the one it went down on.
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    // The canvas of the object that was hit, for turning pixels into canvas units.
    Ref<Canvas> canvas;
    // A handler sets this to keep the event from going further (e.g. a drag from bubbling).
    bool used = false;
};

}  // namespace tb
