#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_42 {

// The picture on the toy's tile: a hammer over a pine plank with a rusty nail in it.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy hammer", TileSilhouette, PaintTile};

}  // namespace Game_42
