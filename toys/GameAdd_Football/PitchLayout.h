#pragma once

#include "platform/math/Vector3.h"

namespace GameAdd_Football::Layout {

// The penalty spot is the origin; the goal line runs across at z = kGoalZ.
inline constexpr float kBallRadius = 0.18f;
// The balls are made at a third of their size and shown at the recycled balls' scale of 1.5.
inline constexpr float kBallScale = 1.5f;
inline constexpr float kBallMass = 0.45f;
inline constexpr float kGoalZ = 9.0f;
inline constexpr float kGoalHalfWidth = 2.2f;
inline constexpr float kGoalHeight = 2.0f;
inline constexpr float kGoalDepth = 1.4f;
inline constexpr float kPostRadius = 0.06f;
// Where waiting balls sit, off screen to the left at the spot's height and depth.
inline constexpr tb::Vector3 kWaiting{-6.0f, kBallRadius, 0.0f};
// The boards round the pitch, which keep a missed ball near.
inline constexpr float kBoardsX = 8.0f;
inline constexpr float kBoardsZ = 13.0f;
inline constexpr float kBoardsBack = -6.0f;
inline constexpr int kBallLayer = 8;

inline constexpr tb::Vector3 kCameraPosition{0.0f, 1.55f, -3.8f};
inline constexpr tb::Vector3 kCameraLookAt{0.0f, 0.4f, 9.0f};

}  // namespace GameAdd_Football::Layout
