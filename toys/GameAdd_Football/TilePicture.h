#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace GameAdd_Football {

// The picture on the toy's tile: a black-and-white ball flying into the top corner of a goal.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy football", TileSilhouette, PaintTile};

}  // namespace GameAdd_Football
