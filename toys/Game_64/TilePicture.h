#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_64 {

// The picture on the toy's tile: a pink heart board with rows of rainbow domes, one popped.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy pop heart", TileSilhouette, PaintTile};

}  // namespace Game_64
