#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_65 {

// The picture on the toy's tile: a charcoal shredder with an orange stripe, a red can going into
// its mouth, and shreds falling into the clear bin below.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy shredder", TileSilhouette, PaintTile};

}  // namespace Game_65
