#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace tb {
class SdfPainter;
}

namespace Game_10 {

// The cartoon tooth of the clinic's pictures (the poster switch and the toy's tile), in drawing
// units: about [-0.75, 0.75] across and [-0.95, 0.8] up, +Y up.
namespace ToothPicture {

float Shape(tb::Vector2 p);
// A glossy white tooth at `centre`, `size` times the shape above, with a face: smiling with bright
// eyes and pink cheeks, or asleep with its eyes shut.
void PaintTooth(tb::SdfPainter& painter, tb::Vector2 centre, float size, bool happy);
// A four-pointed twinkle.
void PaintTwinkle(tb::SdfPainter& painter, tb::Vector2 centre, float size, tb::Color color);

}  // namespace ToothPicture

}  // namespace Game_10
