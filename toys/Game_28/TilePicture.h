#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_28 {

// The picture on the toy's tile: a pink flower with a golden middle on a green stem with a
// leaf, one petal drifting away below it.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy flower petals", TileSilhouette, PaintTile};

}  // namespace Game_28
