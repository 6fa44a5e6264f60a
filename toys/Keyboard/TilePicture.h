#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Keyboard {

// The picture on the toy's tile: a corner of a mechanical keyboard, a dark case holding pastel
// keycaps, one pressed down.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy keyboard", TileSilhouette, PaintTile};

}  // namespace Keyboard
