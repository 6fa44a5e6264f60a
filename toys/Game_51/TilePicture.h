#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_51 {

// The toy's tile: rainbow bars shortening up the scale on a wooden frame, a mallet across them.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy xylophone", TileSilhouette, PaintTile};

}  // namespace Game_51
