#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_27 {

// The picture on the toy's tile: a corner of the walnut frame with four maple tiles, one of them
// sliding into the gap.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy number slide", TileSilhouette, PaintTile};
// The flat board's: the same corner in pastels on lilac.
void PaintFlatTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kFlatTilePicture{"toy slide tiles", TileSilhouette, PaintFlatTile};

}  // namespace Game_27
