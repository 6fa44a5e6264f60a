#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_55 {

// The picture on the toy's tile: a window pane in a wooden frame over an evening sky and green hills,
// cracked from a point below its middle.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy glass pane", TileSilhouette, PaintTile};

}  // namespace Game_55
