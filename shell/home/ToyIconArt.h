#pragma once

#include "platform/math/Vector2.h"
#include "shell/home/ToyIcons.h"

namespace tb {
class SdfPainter;
}

// The drawings behind ToyIcons, in drawing units: the art fits the square [-1, 1], +Y up.
namespace ToyIconArt {

// The picture's outline as a signed distance (negative inside).
float Silhouette(ToyIcon icon, tb::Vector2 p);
// Paints the picture's colours over what the painter already holds.
void Paint(ToyIcon icon, tb::SdfPainter& painter);

}  // namespace ToyIconArt
