#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace GameAdd_StretchBall {

// The picture on the toy's tile: a coral ball with cream stripes, pulled out toward the upper
// right like a drop of rubber.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy stretch ball", TileSilhouette, PaintTile};

}  // namespace GameAdd_StretchBall
