#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vector2.h"

namespace toykit {

// The outlines of pop-it shapes and where their bubbles go, in the units of PopBubbleShape, for
// the toys that cut pop-its into shapes. Plain numbers, the same on every call.
namespace PopOutlines {

// Between neighbouring bubble centres, and between the points of an outline.
inline constexpr float kPitch = 4.4f;
inline constexpr float kSpacing = 0.35f;
// Room between a bubble's hole and the plate's edge.
inline constexpr float kEdge = 0.8f;

// From a bubble's centre to the nearest the outline may come.
float Clearance();

// A heart about 36 across, its tip down.
std::vector<tb::Vector2> Heart();
// Five round-tipped arms, one pointing up, 34 across.
std::vector<tb::Vector2> Star();

// A round head over four legs side by side, and two bubbles down each leg (legs[2k], legs[2k+1]
// on leg k); the head is filled above `headFloor`.
struct Octopus {
    std::vector<tb::Vector2> outline;
    std::vector<tb::Vector2> legs;
    float headFloor = 0.0f;
};
Octopus OctopusShape();

// Bubbles on a hexagonal grid symmetric about x = 0, wherever they fit inside `outline` (and
// `allowed` says yes); of a few vertical phases the fullest wins. `rows` gives each bubble's row,
// counted from the top among the rows that hold bubbles.
struct HexFillResult {
    std::vector<tb::Vector2> centres;
    std::vector<int> rows;
};
HexFillResult HexFill(const std::vector<tb::Vector2>& outline,
                      const std::function<bool(tb::Vector2)>& allowed = {});

}  // namespace PopOutlines

}  // namespace toykit
