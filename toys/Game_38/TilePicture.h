#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_38 {

// The picture on the toy's tile: two cards turned up side by side, a matching pair of red hearts,
// in front of a face-down card with its blue lattice back.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy card pairs", TileSilhouette, PaintTile};

}  // namespace Game_38
