#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace GameAdd_Candy {

// The shapes pressed into the candies.
enum class CandyShape { Heart, Star, Flower, Fish };
inline constexpr CandyShape kShapes[] = {CandyShape::Heart, CandyShape::Star, CandyShape::Flower,
                                         CandyShape::Fish};
const char* ShapeName(CandyShape shape);

// A candy laid out flat, in the candy's own units (its centre at the origin, +Y up): a disc of
// `radius` with the shape pressed into it, cut into the shape itself and a ring of outer pieces.
struct CandyPieceDesign {
    // The piece's outline, counter-clockwise, around its own centroid.
    std::vector<tb::Vector2> outline;
    tb::Vector2 centroid;
    // Its break lines, in the candy's units: points along them no more than `spacing` apart.
    std::vector<std::vector<tb::Vector2>> lines;
};

struct CandyDesign {
    CandyShape shape = CandyShape::Heart;
    float radius = 1.45f;
    // The shape's own outline, counter-clockwise.
    std::vector<tb::Vector2> outline;
    CandyPieceDesign centre;
    std::vector<CandyPieceDesign> outer;
};

// Points along break lines are at most this far apart (a needle wears one a step).
inline constexpr float kLineSpacing = 0.05f;
// The centre's line runs this far inside the outline, out of reach of a needle on the outline.
inline constexpr float kCentreInset = 0.15f;

// The shape's outline, about 1.9 across, star-shaped about the origin (every ray from it crosses
// the outline once), so that a ring around it can be cut along rays.
std::vector<tb::Vector2> ShapeOutline(CandyShape shape);
// The candy: the ring cut along `pieces` rays (4 to 6) into outer pieces whose lines are their
// stretches of the outline, and the centre whose line is the outline set in by kCentreInset.
CandyDesign DesignCandy(CandyShape shape, int pieces, float radius = 1.45f);

// Points along an open line, evenly no more than `spacing` apart, both ends kept.
std::vector<tb::Vector2> ResampleOpen(const std::vector<tb::Vector2>& line, float spacing);
// The area-weighted centroid of a closed outline.
tb::Vector2 Centroid(const std::vector<tb::Vector2>& outline);

}  // namespace GameAdd_Candy
