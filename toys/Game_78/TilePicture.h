#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_78 {

// The picture on the toy's tile: a big silver screw with a cross head, half out of a pale block.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy screw", TileSilhouette, PaintTile};

}  // namespace Game_78
