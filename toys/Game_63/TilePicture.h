#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_63 {

// The picture on the toy's tile: a lilac pop-it sheet with a three-by-three grid of red, yellow and blue
// domes, one popped.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy pop sheet", TileSilhouette, PaintTile};

}  // namespace Game_63
