/*
 * Resizes a rectangle, one axis at a time, to the minimum or preferred size that LayoutUtility
 * reports for it. Unconstrained axes are left alone.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace tb {

void ContentSizeFitter::ApplyFit() {
    RectTransform* rt = Rect();
    if (!rt) return;
    for (int axis = 0; axis < 2; ++axis) {
        if (fit_[axis] == FitMode::Unconstrained) continue;
        const float want = fit_[axis] == FitMode::MinSize ? LayoutUtility::MinSize(*rt, axis)
                                                          : LayoutUtility::PreferredSize(*rt, axis);
        // Read inside the loop so that the vertical pass sees the rectangle as the horizontal one
        // left it.
        const tb::Rect r = rt->Rect();
        const float have = axis == 0 ? r.width : r.height;
        if (want != have) {
            rt->SetSizeWithCurrentAnchors(
                axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, want);
        }
    }
}

}  // namespace tb
