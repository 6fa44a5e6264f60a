#pragma once

#include "platform/ui/UiBehaviour.h"

namespace tb {

// Clips the drawing and the hit testing of its descendants to its rectangle (the screen-aligned
// bounds of it, which is exact for unrotated views such as a scroll view's viewport).
class RectMask : public UiBehaviour {
public:
    Kind UiKind() const override { return Kind::Mask; }
};

}  // namespace tb
