#pragma once

#include "platform/ui/LayoutGroup.h"

namespace tb {

// Children in a row or a column with spacing. When the group controls a child's size along an
// axis it gives it its preferred size, plus a share of the space left over if it is flexible or
// the group forces expansion; otherwise the child keeps its own size there.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    void SetChildControlSize(bool width, bool height) { control_[0] = width, control_[1] = height; }
    void SetChildForceExpand(bool width, bool height) { expand_[0] = width, expand_[1] = height; }
    bool ChildControlWidth() const { return control_[0]; }
    bool ChildControlHeight() const { return control_[1]; }
    bool ChildForceExpandWidth() const { return expand_[0]; }
    bool ChildForceExpandHeight() const { return expand_[1]; }

    void ApplyLayout() override;
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    float ChildSize(RectTransform& child, int axis, bool preferred) const;

    int mainAxis_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

}  // namespace tb
