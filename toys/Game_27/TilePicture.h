#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_27 {

// The picture on the toy's tile: a walnut frame of maple squares on green felt, one gap, one tile sliding in.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy slide puzzle", TileSilhouette, PaintTile};

}  // namespace Game_27
