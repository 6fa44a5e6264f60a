#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_92 {

// The picture on the toy's tile: a charcoal hair clipper with a steel comb and its silver switch up.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy hair clipper", TileSilhouette, PaintTile};

}  // namespace Game_92
