#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_67 {

// The pencil box's tile: an open tin of pencils in shades of one blue, light to dark.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy pencil box", TileSilhouette, PaintTile};

// The colour strip's tile: a fan of rounded swatches from pale to deep pink.
float StripTileSilhouette(tb::Vector2 p);
void PaintStripTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kStripTilePicture{"toy colour strip", StripTileSilhouette, PaintStripTile};

}  // namespace Game_67
