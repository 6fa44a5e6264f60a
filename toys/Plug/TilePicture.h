#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Plug {

// The picture on the toy's tile: a chunky pink plug on a curling cable, its two pins about to go
// into a round socket.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy plug", TileSilhouette, PaintTile};

}  // namespace Plug
