#pragma once

#include "platform/math/Vector3.h"

namespace GameAdd_Bowling::Layout {

// The lane runs along +Z with its surface at y = 0; the ball rests at the origin.
inline constexpr float kLaneHalf = 1.05f;
inline constexpr float kLaneBack = -6.0f;
// The oiled lane gives way to the drier pin deck, which ends at the pit.
inline constexpr float kOilEnd = 8.0f;
inline constexpr float kDeckEnd = 11.2f;
inline constexpr float kFoulZ = -0.45f;
inline constexpr float kDotsZ = 1.6f;
inline constexpr float kArrowsZ = 3.6f;
// Open gutters either side, wider than a pin can stand across, over the pit floor.
inline constexpr float kGutter = 0.5f;
inline constexpr float kPitFloor = -1.5f;
inline constexpr float kCappingWidth = 0.7f;
inline constexpr float kCappingTop = 0.22f;
inline constexpr float kKickbackZ = 7.2f;
inline constexpr float kKickbackWidth = 0.3f;
inline constexpr float kKickbackTop = 1.1f;
inline constexpr float kPitBackZ = 12.6f;
inline constexpr float kCurtainTop = 1.35f;
inline constexpr float kCeiling = 6.0f;
// The rack: the head pin, and rows of one to four pins behind it.
inline constexpr float kHeadPinZ = 9.0f;
inline constexpr float kRowSpacing = 0.53f;
inline constexpr float kPinSpacing = 0.6f;
inline constexpr float kPinMass = 0.3f;
inline constexpr float kBallMass = 1.3f;

inline constexpr tb::Vector3 kCameraPosition{0.0f, 2.4f, -4.7f};
inline constexpr tb::Vector3 kCameraLookAt{0.0f, 0.0f, 7.0f};

}  // namespace GameAdd_Bowling::Layout
