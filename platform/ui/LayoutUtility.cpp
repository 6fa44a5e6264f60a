/*
 * Answers what size a rectangle wants and whether layout should skip it. Each question first looks
 * for a cache stamped with the running pass and falls back to scanning the object's components.
 * Query picks the winning source, and the public functions turn its -1 into a usable default.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace tb {

namespace {
enum class Kind { Min, Preferred, Flexible };

uint64_t lastPass = 0;
uint64_t currentPass = 0;

float Ask(const ILayoutSource& src, int axis, Kind kind) {
    return kind == Kind::Min         ? src.MinSize(axis)
           : kind == Kind::Preferred ? src.PreferredSize(axis)
                                     : src.FlexibleSize(axis);
}

// The value of the highest-priority source that has an opinion, or -1.
float Query(const RectTransform& rect, int axis, Kind kind) {
    float best = -1.0f;
    int bestPriority = -1000;
    auto consider = [&](const ILayoutSource& src) {
        const float v = Ask(src, axis, kind);
        // A negative value is no opinion on this one size, so a lower-priority source can still
        // supply it.
        if (v < 0) return;
        const int p = src.LayoutPriority();
        // Priority comes first, then the larger value: 50 at priority 1 beats 80 at priority 0,
        // but at equal priority 80 wins.
        if (p > bestPriority || (p == bestPriority && v > best)) {
            best = v;
            bestPriority = p;
        }
    };
    if (const auto* cache = LayoutUtility::CacheFor(rect)) {
        for (const ILayoutSource* src : cache->sources) consider(*src);
        return best;
    }
    for (const auto& c : rect.Owner().Components()) {
        const auto* b = dynamic_cast<const UiBehaviour*>(c.get());
        const ILayoutSource* src = b ? b->AsLayoutSource() : nullptr;
        if (!src || !c->Enabled() || c->IsDestroyPending()) continue;
        consider(*src);
    }
    return best;
}
}  // namespace

uint64_t LayoutUtility::NewPass() {
    // Incremented before use, so the first pass is 1 and 0 stays free to mean none.
    return ++lastPass;
}
void LayoutUtility::ActivatePass(uint64_t pass) {
    currentPass = pass;
}
uint64_t LayoutUtility::CurrentPass() {
    return currentPass;
}

const RectTransform::LayoutCache* LayoutUtility::CacheFor(const RectTransform& rect) {
    const RectTransform::LayoutCache& c = rect.Layout();
    // The zero test is needed because an unfilled cache has stamp 0 and would otherwise match when
    // no pass runs.
    return currentPass != 0 && c.stamp == currentPass ? &c : nullptr;
}

float LayoutUtility::MinSize(const RectTransform& rect, int axis) {
    return std::max(Query(rect, axis, Kind::Min), 0.0f);
}

float LayoutUtility::PreferredSize(const RectTransform& rect, int axis) {
    const float v = Query(rect, axis, Kind::Preferred);
    // A preferred size of 40 with a minimum of 60 gives 60. The rectangle fallback below is not
    // raised to the minimum.
    if (v >= 0) return std::max(v, MinSize(rect, axis));
    const tb::Rect r = rect.Rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutUtility::FlexibleSize(const RectTransform& rect, int axis) {
    return std::max(Query(rect, axis, Kind::Flexible), 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    if (const auto* cache = CacheFor(rect)) return cache->ignoreLayout;
    const auto* e = rect.Owner().GetComponent<LayoutElement>();
    return e && e->Enabled() && e->IgnoreLayout();
}

}  // namespace tb
