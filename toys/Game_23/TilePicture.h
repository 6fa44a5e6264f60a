#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_23 {

// The picture on the toy's tile: a corner of green cloth in a walnut rail, a triangle of red
// balls and the cream white ball rolling toward them.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy snooker", TileSilhouette, PaintTile};

}  // namespace Game_23
