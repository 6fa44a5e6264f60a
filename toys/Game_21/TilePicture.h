#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_21 {

// The picture on the toy's tile: a square of clear blue bubble wrap, a few bubbles popped and a
// little bomb on one of them.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy bubble wrap", TileSilhouette, PaintTile};

}  // namespace Game_21
