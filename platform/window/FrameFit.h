#pragma once

#include "platform/engine/Application.h"

namespace tb {

// The largest frame of a shape the game lays out for that fits a window's drawable surface,
// centred. Shapes are width / height: a surface between the tallest and the widest shape is used
// whole; a wider one is fitted to the widest shape (bars left and right), a taller one to the
// tallest (bars above and below). The frame is never smaller than one pixel.
PixelRect FitFrame(int surfaceWidth, int surfaceHeight, float widestAspect, float tallestAspect);

}  // namespace tb
