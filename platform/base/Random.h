#pragma once

#include <cstdint>

#include "platform/base/Rng.h"

namespace tb {

// The game's one shared random stream (a process-wide Rng). Tests and --seed call InitState so
// runs repeat; code that needs a stream of its own, such as a procedural sound seeded per clip,
// makes its own Rng instead. Main thread only, like the rest of the game logic.
class Random {
public:
    static void InitState(std::uint32_t seed) { Shared().InitState(seed); }

    // [a, b); a when b <= a.
    static int Range(int a, int b) { return Shared().Range(a, b); }
    // [a, b], both ends included.
    static float Range(float a, float b) { return Shared().Range(a, b); }
    // [0, 1], both ends included.
    static float Value() { return Shared().Value(); }

    static Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }
    static Quaternion RotationUniform() { return Shared().RotationUniform(); }

    static Color ColorHSV() { return Shared().ColorHSV(); }
    static Color ColorHSV(float hueMin, float hueMax) { return Shared().ColorHSV(hueMin, hueMax); }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
        return Shared().ColorHSV(hueMin, hueMax, saturationMin, saturationMax);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax) {
        return Shared().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax, float alphaMin, float alphaMax) {
        return Shared().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin,
                                 alphaMax);
    }

    // The shared stream itself, for code that takes an Rng&.
    static Rng& Shared();
};

}  // namespace tb
