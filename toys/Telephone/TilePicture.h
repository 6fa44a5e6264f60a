#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Telephone {

// The picture on the toy's tile: a cream desk telephone seen from the front, its red handset on
// top, a grey-green display and a keypad of round keys.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy desk telephone", TileSilhouette, PaintTile};

}  // namespace Telephone
