#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_70 {

// The picture on the toy's tile: a spinning top with a violet spiral face in a teal base, the
// chrome plunger standing out of its hub.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy plunger spinner", TileSilhouette, PaintTile};

}  // namespace Game_70
