#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace toykit {

// The fingers on the screen this frame, for toys that read several touches. When the touch list
// is empty but the left mouse button is pressed, held or just released (a desktop run without
// mouse-as-touch, a headless script's down/move/up), the mouse stands in as finger 0, with the
// phases and per-frame deltas a finger would have. Desktop windows already list the mouse as
// finger 0 and Left Ctrl + click pins more, so a toy reads one list everywhere.
class FingerReader {
public:
    static constexpr int kMouseFinger = 0;

    // This frame's fingers, in the input's order; the same list when called again in one frame.
    const std::vector<tb::Touch>& Read();
    // Whether the finger is over a UI element (the mouse's own query when it stands in).
    bool IsOverUi(const tb::Touch& finger) const;
    // The last Read came from the mouse.
    bool FromMouse() const { return fromMouse_; }

private:
    std::vector<tb::Touch> fingers_;
    int64_t frame_ = -1;
    bool fromMouse_ = false;
    bool mouseDown_ = false;
    tb::Vector2 lastMouse_{};
    tb::Vector2 pressAt_{};
};

}  // namespace toykit
