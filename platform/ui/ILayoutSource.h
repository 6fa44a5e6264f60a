#pragma once

namespace tb {

// A component that knows how large its object wants to be (text, layout groups, layout
// elements). Axis 0 is horizontal, 1 vertical. Negative values mean "no opinion".
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual float MinSize(int /*axis*/) const { return -1.0f; }
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int /*axis*/) const { return -1.0f; }
    // When several sources on one object disagree, the highest priority wins.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace tb
