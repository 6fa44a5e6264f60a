#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_54 {

// The picture on the toy's tile: a red hand pump with a black T-handle, its hose running to a
// big glossy balloon.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy balloon pump", TileSilhouette, PaintTile};

}  // namespace Game_54
