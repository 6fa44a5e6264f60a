#pragma once

#include <memory>

namespace tb {
struct Color;
class Mesh;
class Texture;
}  // namespace tb

// The zip's meshes. A tape is built in its own frame: across along x, its face toward +y, the
// opening along +z; the pull's and the tab's in theirs.
namespace Game_72::ZipModel {

// The tapes run from here to there along z, in rows of teeth.
inline constexpr float kBottom = -2.6f;
inline constexpr float kTop = 5.3f;
inline constexpr int kRows = 64;
inline constexpr float kTapeWidth = 0.55f;
// How far behind the pull's origin the tapes lie.
inline constexpr float kBehind = 0.12f;

// One tape: the fabric (submesh 0) and its brass teeth on the inner edge (submesh 1), every
// other row, the left tape's (`side` −1) on the even rows and the right's (1) on the odd, so that
// closed they mesh. Every vertex's z is its row's height or the tooth's.
std::shared_ptr<tb::Mesh> Tape(int side);
// The slider the tapes run through, its tab's pin at its front.
std::shared_ptr<tb::Mesh> Slider();
// The tab, pointing along its +z from the pin, its flat face toward its +y.
std::shared_ptr<tb::Mesh> Tab();
// The brass stops at the top of each tape and the box at the bottom.
std::shared_ptr<tb::Mesh> Stops();

// A twill weave in `color` (denim, canvas), repeating.
std::shared_ptr<tb::Texture> Twill(tb::Color color);

}  // namespace Game_72::ZipModel
