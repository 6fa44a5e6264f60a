#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Chalk {

// The picture on the toy's tile: a green slate in a pale wooden frame with a chalk star and a
// squiggle on it, and a stick of pink chalk across its corner.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy chalkboard", TileSilhouette, PaintTile};

}  // namespace Chalk
