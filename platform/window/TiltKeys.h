#pragma once

#include <optional>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector3.h"

namespace tb {

// The desktop's stand-in for a phone's accelerometer, so that tilt and shake toys can be played
// on a machine without one. Held arrow keys lean the device: Left and Right roll it (its left or
// right edge down), Up tips its top away from the player (towards lying face up), Down towards
// them; let go, it comes back upright. Space shakes it while held (a tap still gives a short
// shake), the same shake as the script's `shake`.
class TiltKeys {
public:
    static constexpr float kMaxDegrees = 60.0f;
    static constexpr float kDegreesPerSecond = 180.0f;
    static constexpr double kShortestShake = 0.3;

    // False for keys it does not use.
    bool OnKey(KeyCode key, bool down);
    // Keys let go without their release being seen (the window lost focus).
    void ReleaseAll();
    // The reading after `seconds` more, or nothing while it stays what it last was (so that
    // another source, a script's `tilt`, is left alone while no key is used).
    std::optional<Vector3> Step(float seconds);

private:
    bool left_ = false, right_ = false, up_ = false, down_ = false, space_ = false;
    float rollDegrees_ = 0.0f, pitchDegrees_ = 0.0f;
    double shakeSeconds_ = -1.0;  // how long the shake has lasted; below 0: not shaking
    Vector3 last_{0.0f, -1.0f, 0.0f};
};

}  // namespace tb
