#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class SdfPainter;
}

namespace Game_50 {

// The picture on the toy's tile: a green toy crocodile's head, its mouth wide open on a row of
// white teeth over a pink gum, yellow eyes on top.
float TileSilhouette(tb::Vector2 p);
void PaintTile(tb::SdfPainter& painter);
inline constexpr tb::SdfPicture kTilePicture{"toy crocodile dentist", TileSilhouette, PaintTile};

}  // namespace Game_50
