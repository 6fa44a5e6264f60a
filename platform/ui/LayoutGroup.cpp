/*
 * Collects the children that a layout group arranges and writes their positions and sizes.
 * LayoutChildren takes the list from the pass cache when it is current and otherwise scans the
 * transforms. PlaceChild handles one axis per call, so a full placement takes two.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace tb {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    if (const RectTransform* self = Rect()) {
        if (const auto* cache = LayoutUtility::CacheFor(*self)) {
            for (RectTransform* rt : cache->children) {
                if (!LayoutUtility::IgnoresLayout(*rt)) out.push_back(rt);
            }
            return out;
        }
    }
    for (Transform* t : GetTransform().Children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !rt->Owner().ActiveSelf() || rt->Owner().IsDestroyPending()) continue;
        if (LayoutUtility::IgnoresLayout(*rt)) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float pos, float size) {
    // Anchored to the parent's top-left corner: x grows right, y grows down from the top edge.
    Vector2 aMin = child.AnchorMin();
    Vector2 aMax = child.AnchorMax();
    const float anchor = axis == 0 ? 0.0f : 1.0f;
    // Both anchors must meet on one edge before the size is written, because only then does
    // sizeDelta equal the size itself.
    if (aMin[axis] != anchor || aMax[axis] != anchor) {
        aMin[axis] = anchor;
        aMax[axis] = anchor;
        child.SetAnchors(aMin, aMax);
    }
    Vector2 sd = child.SizeDelta();
    if (sd[axis] != size) {
        sd[axis] = size;
        child.SetSizeDelta(sd);
    }
    const float pivot = child.Pivot()[axis];
    Vector2 ap = child.AnchoredPosition();
    // With pos 10, size 40 and pivot 0.25, x becomes 10 + 10 = 20 and y becomes -10 - 30 = -40, as
    // the pivot is measured from the bottom.
    const float want = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
    if (ap[axis] != want) {
        ap[axis] = want;
        child.SetAnchoredPosition(ap);
    }
}

}  // namespace tb
