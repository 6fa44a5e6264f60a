#pragma once

#include <vector>

#include "platform/ui/ILayoutSource.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiBehaviour.h"

namespace tb {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object. The UI system runs every group of a canvas top-down
// once per frame before drawing and hit testing; groups move children only when a value changes,
// so a still layout costs a few comparisons per child.
class LayoutGroup : public UiBehaviour, public ILayoutSource {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    // Positions (and, where the group controls them, sizes) the children.
    virtual void ApplyLayout() = 0;

    Kind UiKind() const override { return Kind::LayoutGroup; }
    const ILayoutSource* AsLayoutSource() const override { return this; }

protected:
    // Active children that take part in layout, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rectangle at (x, y from the top-left inner corner, +y down) with a size.
    static void PlaceChild(RectTransform& child, int axis, float pos, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace tb
