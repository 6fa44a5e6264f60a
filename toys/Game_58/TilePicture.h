#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_58 {

// The picture on the toy's tile: a pink ball in a violet net with beads bulging through.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy bead ball", TileSilhouette, PaintTile};

}  // namespace Game_58
