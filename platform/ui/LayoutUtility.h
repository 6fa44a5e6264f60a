#pragma once

namespace tb {

class RectTransform;

// What layout groups read from a child: the highest-priority opinion of its layout sources,
// falling back to its current rectangle for the preferred size.
namespace LayoutUtility {
float MinSize(const RectTransform& rect, int axis);
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace tb
