/*
 * Lays children out in a row or a column and measures the group by the same rules. Along mainAxis_
 * the child sizes and gaps add up; across it the largest child decides. ChildSize gives a child's
 * current extent on an axis the group does not control, and its layout size otherwise. ApplyLayout
 * settles the cross axis for all children, then shares out the main axis and places them in order.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace tb {

namespace {
float PadStart(const RectOffset& p, int axis) {
    return axis == 0 ? p.left : p.top;
}
float PadTotal(const RectOffset& p, int axis) {
    return axis == 0 ? p.left + p.right : p.top + p.bottom;
}
// The share of free space that goes before the children: 0 at the left/top, 1 at the right/bottom.
float AlignFraction(TextAnchor a, int axis) {
    return axis == 0 ? AnchorX(a) : 1.0f - AnchorY(a);
}
}  // namespace

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, int axis, bool preferred) const {
    // Without control the child's own rectangle counts and `preferred` has no effect.
    if (!control_[axis]) {
        const tb::Rect r = child.Rect();
        return axis == 0 ? r.width : r.height;
    }
    return preferred ? LayoutUtility::PreferredSize(child, axis) : LayoutUtility::MinSize(child, axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren();
    float total = PadTotal(padding_, axis);
    if (axis == mainAxis_) {
        for (RectTransform* c : children) total += ChildSize(*c, axis, true);
        // The check also keeps the unsigned size() - 1 from wrapping round when there are no
        // children.
        if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
        return total;
    }
    float widest = 0;
    for (RectTransform* c : children) widest = std::max(widest, ChildSize(*c, axis, true));
    return total + widest;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const {
    const auto children = LayoutChildren();
    float total = PadTotal(padding_, axis);
    if (axis == mainAxis_) {
        for (RectTransform* c : children)
            total += control_[axis] ? LayoutUtility::MinSize(*c, axis) : ChildSize(*c, axis, true);
        if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
        return total;
    }
    float widest = 0;
    for (RectTransform* c : children) {
        widest =
            std::max(widest, control_[axis] ? LayoutUtility::MinSize(*c, axis) : ChildSize(*c, axis, true));
    }
    return total + widest;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    RectTransform* self = Rect();
    if (!self) return;
    const auto children = LayoutChildren();
    if (children.empty()) return;
    const tb::Rect r = self->Rect();
    const int main = mainAxis_;
    const int cross = 1 - main;
    const float innerMain = (main == 0 ? r.width : r.height) - PadTotal(padding_, main);
    const float innerCross = (cross == 0 ? r.width : r.height) - PadTotal(padding_, cross);

    // Cross axis: each child on its own.
    for (RectTransform* c : children) {
        // In a column this pass handles widths before the main pass asks for heights. That order
        // matters to a child such as a flexible grid, whose row count follows from its current
        // width.
        float size = ChildSize(*c, cross, true);
        if (control_[cross] && (expand_[cross] || LayoutUtility::FlexibleSize(*c, cross) > 0))
            size = innerCross;
        // The minimum wins even over the inner size, so a child may stick out past the padding.
        if (control_[cross]) size = std::max(size, LayoutUtility::MinSize(*c, cross));
        const float pos =
            PadStart(padding_, cross) + (innerCross - size) * AlignFraction(childAlignment_, cross);
        PlaceChild(*c, cross, pos, size);
    }

    // Main axis: preferred sizes, then the free space shared by flexibility or forced expansion.
    std::vector<float> sizes;
    std::vector<float> weights;
    float used = spacing_ * static_cast<float>(children.size() - 1);
    float weightSum = 0;
    for (RectTransform* c : children) {
        sizes.push_back(ChildSize(*c, main, true));
        used += sizes.back();
        // An uncontrolled child has no flexibility of its own, but forced expansion still gives
        // its slot a share.
        float w = control_[main] ? LayoutUtility::FlexibleSize(*c, main) : 0.0f;
        if (w <= 0 && expand_[main]) w = 1.0f;
        weights.push_back(w);
        weightSum += w;
    }
    const float free = innerMain - used;
    float pos = PadStart(padding_, main);
    // A slot is the stretch of the axis set aside for a child; sizes holds what the child itself
    // gets. They differ when an uncontrolled child's slot grows.
    std::vector<float> slots(sizes);
    if (free > 0 && weightSum > 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            // With 90 units free and weights 1 and 2, the slots grow by 30 and 60.
            const float share = free * weights[i] / weightSum;
            slots[i] += share;
            if (control_[main]) sizes[i] += share;
        }
    } else if (free > 0) {
        // Nobody takes the free space, so the whole run of children shifts by the alignment. With
        // no free space it starts at the padding and may overflow the far end.
        pos += free * AlignFraction(childAlignment_, main);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        // A slot wider than its child (forced expansion without size control) centres it by alignment.
        const float inset = (slots[i] - sizes[i]) * AlignFraction(childAlignment_, main);
        PlaceChild(*children[i], main, pos + inset, sizes[i]);
        // Advances by the slot, not the child's size, so leftover room in a slot is kept.
        pos += slots[i] + spacing_;
    }
}

}  // namespace tb
