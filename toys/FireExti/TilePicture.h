#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace FireExti {

// The picture on the toy's tile: a red extinguisher horn spraying white mist at a flame.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy fire extinguisher", TileSilhouette, PaintTile};

}  // namespace FireExti
