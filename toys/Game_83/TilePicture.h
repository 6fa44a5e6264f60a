#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_83 {

// The picture on the toy's tile: a gold toy pistol seen side on, green notes flying from its mouth.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy money gun", TileSilhouette, PaintTile};

}  // namespace Game_83
