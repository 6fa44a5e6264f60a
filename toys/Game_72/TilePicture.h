#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_72 {

// The picture on the toy's tile: a blue zip half open, brass teeth meshed below the pull and apart
// above it, the tab hanging from the pull.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy zipper", TileSilhouette, PaintTile};

}  // namespace Game_72
