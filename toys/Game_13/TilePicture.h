#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_13 {

// The picture on the toy's tile: a pink firework bursting over a smaller golden one, and a
// sparkler fizzing below them.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy fireworks", TileSilhouette, PaintTile};

}  // namespace Game_13
