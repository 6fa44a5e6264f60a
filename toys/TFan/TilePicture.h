#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace TFan {

// The picture on the toy's tile: a cream desk fan, its chrome cage round pale blue blades, on a
// round base with a green and a red button.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy desk fan", TileSilhouette, PaintTile};

}  // namespace TFan
