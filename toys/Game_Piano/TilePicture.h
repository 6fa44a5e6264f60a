#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_Piano {

// The toy's tile: a flat row of ivory and ebony keys on walnut, one pressed, a note above.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy flat piano", TileSilhouette, PaintTile};

}  // namespace Game_Piano
