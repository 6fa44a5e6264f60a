#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace tb {

namespace {
enum class Kind { Min, Preferred, Flexible };

// The value of the highest-priority source that has an opinion, or -1.
float Query(const RectTransform& rect, int axis, Kind kind) {
    float best = -1.0f;
    int bestPriority = -1000;
    for (const auto& c : rect.Owner().Components()) {
        const auto* src = dynamic_cast<const ILayoutSource*>(c.get());
        if (!src || !c->Enabled() || c->IsDestroyPending()) continue;
        const float v = kind == Kind::Min ? src->MinSize(axis)
                        : kind == Kind::Preferred ? src->PreferredSize(axis) : src->FlexibleSize(axis);
        if (v < 0) continue;
        const int p = src->LayoutPriority();
        if (p > bestPriority || (p == bestPriority && v > best)) {
            best = v;
            bestPriority = p;
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    return std::max(Query(rect, axis, Kind::Min), 0.0f);
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    const float v = Query(rect, axis, Kind::Preferred);
    if (v >= 0) return std::max(v, MinSize(rect, axis));
    const tb::Rect r = rect.Rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    return std::max(Query(rect, axis, Kind::Flexible), 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const auto* e = rect.Owner().GetComponent<LayoutElement>();
    return e && e->Enabled() && e->IgnoreLayout();
}

}  // namespace tb
