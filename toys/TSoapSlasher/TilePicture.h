#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace TSoapSlasher {

// The picture on the toy's tile: a pink bar of soap marked in blocks, its near corner cut away
// and a few blocks tumbling off, with a silver spatula in the cut.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy soap cutting", TileSilhouette, PaintTile};

}  // namespace TSoapSlasher
