#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace MirrorGlass {

// The picture on the toy's tile: a tall brass-framed mirror showing a corridor of smaller frames
// going away into it.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy mirror", TileSilhouette, PaintTile};

}  // namespace MirrorGlass
