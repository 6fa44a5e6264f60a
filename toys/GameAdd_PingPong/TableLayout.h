#pragma once

#include "platform/math/Vector3.h"

// The table-tennis room in world units: the table's top at y = 0, its width along x, the player's
// end toward -z and the computer's toward +z, the net at z = 0, the floor 2 below the top.
namespace GameAdd_PingPong::TableLayout {

inline constexpr float kHalfWidth = 5.0f;
inline constexpr float kHalfLength = 9.0f;
inline constexpr float kNetHeight = 1.0f;
inline constexpr float kFloorY = -2.0f;
inline constexpr float kBallRadius = 0.25f;

// The paddles' triggers: wide and tall enough to forgive, and deeper (along the table) than the
// fastest ball travels in a physics step, so no shot slips through between two steps.
inline constexpr tb::Vector3 kPaddleTrigger{2.2f, 2.6f, 0.8f};

inline constexpr tb::Vector3 kPlayerStart{2.2f, 2.0f, -10.5f};
inline constexpr tb::Vector3 kAiStart{0.0f, 2.0f, 10.5f};
// The player's paddle keeps between these depths.
inline constexpr float kPlayerMinZ = -12.5f;
inline constexpr float kPlayerMaxZ = -8.0f;
// Where the ball hangs for the serve: on the player's end, within the paddle's reach.
inline constexpr tb::Vector3 kServe{0.0f, 2.2f, -9.6f};

// The camera, high behind the player's end.
inline constexpr tb::Vector3 kCamera{0.0f, 10.0f, -21.0f};
inline constexpr tb::Vector3 kLookAt{0.0f, 0.0f, 0.5f};

// The pull while the toy is open: with the shots' 13 forward and 8.5 up, a player's shot clears
// the net and lands on the far half about a second after it is hit.
inline constexpr tb::Vector3 kGravity{0.0f, -15.0f, 0.0f};

}  // namespace GameAdd_PingPong::TableLayout
