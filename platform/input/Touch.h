#pragma once

#include "platform/input/TouchPhase.h"
#include "platform/math/Vector2.h"

namespace tb {

// One finger as seen in one frame. Positions are screen pixels, origin bottom-left, +Y up.
struct Touch {
    int fingerId = -1;
    Vector2 position{};
    // Where the finger first made contact.
    Vector2 rawPosition{};
    // Position minus the previous frame's position; zero on Began.
    Vector2 deltaPosition{};
    // Unscaled seconds since the previous frame's sample of this finger; zero on Began.
    float deltaTime = 0.0f;
    // 1 for a single tap; counts up for quick taps near the same spot.
    int tapCount = 0;
    // A default Touch (an answer to a bad index) reads as already cancelled, never as a press.
    TouchPhase phase = TouchPhase::Canceled;

    bool IsActive() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace tb
