#pragma once

#include <vector>

#include "platform/math/Vector2.h"

// The pinball table's layout in world units, the 2D physics' XY plane: x right, y up the table,
// the drain's middle at x = 0. The scene builds from it and the tests check against it.
namespace Game_49::Table {

// The inner faces of the side walls, and the round top.
inline constexpr float kHalfWidth = 4.2f;
inline constexpr float kArchCentreY = 2.8f;
inline constexpr float kTopY = kArchCentreY + kHalfWidth;
// Where the drain's trigger begins, under the flippers; it reaches down past the pit's floor.
inline constexpr float kDrainTop = -7.0f;
inline constexpr float kDrainBottom = -8.95f;

inline constexpr float kBallRadius = 0.25f;
// The pull of the table on the ball (the world's gravity times this): a ball launched out of the
// drain at the relaunch speed climbs past the top of the table.
inline constexpr float kBallGravityScale = 0.8f;
inline constexpr float kBallMass = 0.2f;

struct FlipperSpec {
    tb::Vector2 pivot;
    float length = 1.7f;  // pivot to the tip's centre
    float pivotRadius = 0.22f;
    float tipRadius = 0.11f;
    float restDegrees = 0;     // the bar's slant when let go (counter-clockwise from +x)
    float strokeDegrees = 55;  // from rest up to its stop
    bool left = true;
};
FlipperSpec LeftFlipper();
FlipperSpec RightFlipper();
// Tuned so a held flipper rises from rest to its stop in about 0.07 s under the push.
inline constexpr float kFlipperMass = 0.9f;

struct BumperSpec {
    tb::Vector2 at;
    float radius;
    int score;
};
std::vector<BumperSpec> Bumpers();

// Where a ball is put into play, and where stars appear: all in the open, where the ball goes.
std::vector<tb::Vector2> BallSpawnPoints();
std::vector<tb::Vector2> StarSpawnPoints();

// The playfield's edge, a loop counter-clockwise (the table on its left): from the pit's floor
// up the right of the drain, round the right flipper's pivot, up the guide and the right wall,
// over the top and down the left side in mirror image. The flippers' round ends sit in its two
// notches.
std::vector<tb::Vector2> InnerOutline();
// The runs of the edge the white rails follow: from one guide's tip over the top to the other's,
// and the pit's walls from one pivot down and up to the other.
std::vector<std::vector<tb::Vector2>> RailPaths();
// A flipper's outline in its own space (the pivot at the origin, the bar along +x for the left
// flipper and -x for the right), `points` per rounded end.
std::vector<tb::Vector2> FlipperOutline(const FlipperSpec& flipper, int pointsPerEnd);
// The bar between its round ends, as four corners where the sides meet the end circles.
std::vector<tb::Vector2> FlipperBar(const FlipperSpec& flipper);
// The cabinet around the playfield: a box well outside the edge, within which everything
// outside the edge is solid wall.
inline constexpr tb::Vector2 kCabinetMin{-5.2f, -9.9f};
inline constexpr tb::Vector2 kCabinetMax{5.2f, 8.2f};
std::vector<tb::Vector2> CabinetOutline();
// Whether a point lies inside the loop.
bool Inside(const std::vector<tb::Vector2>& loop, tb::Vector2 p);

// Light strips: lamp centres along each side wall and round the top.
std::vector<tb::Vector2> LampsLeft();
std::vector<tb::Vector2> LampsRight();
std::vector<tb::Vector2> LampsTop();

}  // namespace Game_49::Table
