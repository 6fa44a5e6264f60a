#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vector2.h"

namespace toykit {

// Closed 2D outlines as point loops (counter-clockwise, the last point joining the first), for the
// flat shapes that toys are cut from: sheets, pop-it shapes, cards.
namespace Outline2D {

// A rectangle of half-size `halfSize` with corners rounded to `radius`, a point every `spacing`.
std::vector<tb::Vector2> RoundedRect(tb::Vector2 halfSize, float radius, float spacing);
// A curve around the origin given by its radius at each angle (radians, from +x, counter-clockwise).
std::vector<tb::Vector2> Polar(const std::function<float(float angle)>& radius, float spacing);
// A loop given by a closed parametric curve over t in [0, 1), evenly resampled.
std::vector<tb::Vector2> Parametric(const std::function<tb::Vector2(float t)>& curve, float spacing);
// Rounds sharp corners (a pointed tip, a notch) by averaging each point with its neighbours,
// `passes` times; the rounding reaches about sqrt(passes) point spacings along the loop.
std::vector<tb::Vector2> Smooth(std::vector<tb::Vector2> loop, int passes);
// The same loop with points evenly `spacing` apart along it.
std::vector<tb::Vector2> Resample(const std::vector<tb::Vector2>& loop, float spacing);

// Twice the enclosed area, positive for counter-clockwise loops.
float SignedArea2(const std::vector<tb::Vector2>& loop);
bool Contains(const std::vector<tb::Vector2>& loop, tb::Vector2 p);
// Distance to the loop, negative inside.
float SignedDistance(const std::vector<tb::Vector2>& loop, tb::Vector2 p);

}  // namespace Outline2D

}  // namespace toykit
