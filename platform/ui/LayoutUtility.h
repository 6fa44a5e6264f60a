#pragma once

#include <cstdint>

#include "platform/ui/RectTransform.h"

namespace tb {

// What layout groups read from a child: the highest-priority opinion of its layout sources,
// falling back to its current rectangle for the preferred size.
namespace LayoutUtility {
// The UI system's walk fills each RectTransform's layout cache and runs layout inside a pass, so
// layout code reads the cache instead of casting components for every question it asks.
uint64_t NewPass();
// Makes a pass the running one (0: none).
void ActivatePass(uint64_t pass);
uint64_t CurrentPass();
// The cache of a rectangle if the running pass filled it, else null.
const RectTransform::LayoutCache* CacheFor(const RectTransform& rect);

float MinSize(const RectTransform& rect, int axis);
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace tb
