#pragma once

#include "platform/ui/ILayoutSource.h"
#include "platform/ui/UiBehaviour.h"

namespace tb {

// Overrides the sizes layout groups read from an object, or takes it out of layout altogether.
// Negative values leave a size to the other sources (text, nested groups, the rectangle).
class LayoutElement : public UiBehaviour, public ILayoutSource {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
    void SetMinSize(float width, float height) { min_[0] = width, min_[1] = height; }
    void SetPreferredSize(float width, float height) { preferred_[0] = width, preferred_[1] = height; }
    void SetFlexibleSize(float width, float height) { flexible_[0] = width, flexible_[1] = height; }

    float MinSize(int axis) const override { return min_[axis & 1]; }
    float PreferredSize(int axis) const override { return preferred_[axis & 1]; }
    float FlexibleSize(int axis) const override { return flexible_[axis & 1]; }
    int LayoutPriority() const override { return 1; }
    const ILayoutSource* AsLayoutSource() const override { return this; }

private:
    bool ignoreLayout_ = false;
    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
};

}  // namespace tb
