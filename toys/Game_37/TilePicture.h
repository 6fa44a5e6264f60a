#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_37 {

// The picture on the toy's tile: a glowing disc in its halo on a teal-to-lavender round, breathing.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy breathing guide", TileSilhouette, PaintTile};

}  // namespace Game_37
