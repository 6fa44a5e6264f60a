#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_56 {

// The picture on the toy's tile: a staggered wall of glossy balloons, one of them bursting.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy balloon wall", TileSilhouette, PaintTile};

}  // namespace Game_56
