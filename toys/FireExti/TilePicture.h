#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace FireExti {

// The picture on the toy's tile: a flame on a patch of brick wall, a red extinguisher horn below
// it blowing white mist at it.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy fire extinguisher", TileSilhouette, PaintTile};

}  // namespace FireExti
