#pragma once

#include <memory>

namespace tb {
class Mesh;
class Texture2D;
}  // namespace tb

namespace Game_66 {

// The kitchen round the board: white tiles with pale grout for the wall (repeating), a soft grey
// marble for the counter and light oak for the chopping board.
std::shared_ptr<tb::Texture2D> TileTexture();
std::shared_ptr<tb::Texture2D> MarbleTexture();
std::shared_ptr<tb::Texture2D> WoodTexture();
// A wall `width` by `height` facing -Z, its UVs one repeat per 1.5 units.
std::shared_ptr<tb::Mesh> TileWall(float width, float height);

}  // namespace Game_66
