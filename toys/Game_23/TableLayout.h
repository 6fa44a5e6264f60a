#pragma once

namespace Game_23::Layout {

// The cloth inside the cushions, centred on the origin, its top at y = 0; the long sides run
// along z (screen up).
inline constexpr float kHalfWidth = 2.6f;
inline constexpr float kHalfLength = 5.2f;
inline constexpr float kBallRadius = 0.14f;
inline constexpr float kBallMass = 1.0f;
inline constexpr float kCushion = 0.22f;
inline constexpr float kCushionHeight = 0.26f;
inline constexpr float kRail = 0.45f;
inline constexpr float kRailHeight = 0.34f;
// The cushions stop this far from a corner along each side, and this far either side of the
// middle of a long side: the pockets' mouths.
inline constexpr float kCornerMouth = 0.4f;
inline constexpr float kMiddleMouth = 0.31f;
// Just above the balls' tops, a lid no one sees: a ball is never thrown off the table.
inline constexpr float kLid = 0.31f;
// The white ball's spot, and the apex of the reds' triangle.
inline constexpr float kWhiteZ = -2.6f;
inline constexpr float kApexZ = 2.4f;
// The layer of the white ball and its pick.
inline constexpr int kWhiteLayer = 9;

}  // namespace Game_23::Layout
