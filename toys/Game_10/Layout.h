#pragma once

#include <cmath>

#include "platform/math/Vector3.h"

namespace Game_10 {

// Where things stand in the clinic (world units, floor at y = 0, the camera in front looking
// along +Z). The patient's head is a ball of about unit radius; the mouth and the teeth are laid
// out in the head's own space, the mouth facing -Z.
namespace Layout {

inline constexpr tb::Vector3 kHead{0.0f, 3.05f, 0.2f};
// The default camera, looking straight ahead (Euler 0, 0, 0).
inline constexpr tb::Vector3 kCamera{0.0f, 2.66f, -7.7f};
inline constexpr float kFieldOfView = 44.0f;

// The mouth's opening, in the head's space.
inline constexpr float kMouthY = -0.32f;
inline constexpr float kLipsZ = -1.0f;
inline constexpr float kLipsRadiusX = 0.72f;
inline constexpr float kLipsRadiusY = 0.44f;
// The gum lines and the arch of the teeth: the front teeth stand furthest forward.
inline constexpr float kUpperGumY = -0.02f;
inline constexpr float kLowerGumY = -0.62f;
inline float ArchZ(float x) {
    return -1.06f + 0.5f * x * x;
}
// The turn about +Y that faces a tooth at `x` out of the arch, in degrees.
inline float ArchYaw(float x) {
    return -std::atan(x) * 57.29578f;
}

// A point of the head's space in the world (the head is neither turned nor scaled).
inline tb::Vector3 HeadPoint(tb::Vector3 local) {
    return kHead + local;
}

// The tooth centres across the arch, from the middle out, and their widths.
inline constexpr float kToothX[4] = {0.07f, 0.205f, 0.335f, 0.46f};
inline constexpr float kToothWidth[4] = {0.13f, 0.13f, 0.125f, 0.14f};
inline constexpr float kUpperToothHeight[4] = {0.25f, 0.23f, 0.21f, 0.19f};
inline constexpr float kLowerToothHeight[4] = {0.21f, 0.2f, 0.19f, 0.18f};

}  // namespace Layout

}  // namespace Game_10
