#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_39 {

// The picture on the toy's tile: a row of ivory dominoes toppling one into the next.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy dominoes", TileSilhouette, PaintTile};

}  // namespace Game_39
