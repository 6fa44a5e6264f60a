#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_66 {

// The picture on the toy's tile: a golden loaf with a pale slice curling off its end under a
// steel knife.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy slicer", TileSilhouette, PaintTile};

}  // namespace Game_66
