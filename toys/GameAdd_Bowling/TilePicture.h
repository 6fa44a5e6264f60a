#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace GameAdd_Bowling {

// The picture on the toy's tile: a deep-blue bowling ball rolling into two white pins with red
// neck stripes, one of them already toppling.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy bowling", TileSilhouette, PaintTile};

}  // namespace GameAdd_Bowling
