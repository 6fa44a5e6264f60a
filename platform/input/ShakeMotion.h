#pragma once

#include "platform/math/Vector3.h"

namespace tb {

// The accelerometer reading of a device shaken side to side, shared by the script's `shake` and
// the desktop's shake key so that both feel the same to a toy. The shake is a square wave along
// the device's X axis on top of the reading it was shaken from: strong enough that every frame of
// a shake reads well over the 4.5 g at which toys take a reading for a shake, and back and forth
// so that it moves nothing on average.
struct ShakeMotion {
    // Peak sideways acceleration, in g.
    static constexpr float kStrength = 5.0f;
    // Back-and-forth cycles a second.
    static constexpr double kFrequency = 10.0;

    // The reading `secondsIn` after the shake began, from a device that read `rest` before it.
    static Vector3 Reading(Vector3 rest, double secondsIn);
};

}  // namespace tb
