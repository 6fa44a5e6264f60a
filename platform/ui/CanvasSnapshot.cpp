/*
 * Flattens a canvas's object tree into lists, then lays it out and resolves its clipping. Collect
 * walks the tree once, refilling the layout caches and gathering graphics, masks, layout groups
 * and fitters. RunLayout uses those caches, and ComputeMasks reads the resulting rectangles, so it
 * belongs after layout. ClipFor and InsideMasks only look up what ComputeMasks stored.
 */
#include "platform/ui/CanvasSnapshot.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace tb {

namespace {

// What an object inherits from the groups above it. Visit takes it by value, so a group affects
// its own subtree and not its siblings.
struct GroupState {
    float alpha = 1.0f;
    bool blocks = true;
};

// Returns the node's RectTransform (null for a plain Transform) so the parent can list it.
RectTransform* Visit(CanvasSnapshot& snap, Transform& t, const RectTransform* rt, GroupState state,
                     int mask) {
    SceneObject& o = t.Owner();
    // An inactive or dying object drops its whole subtree, and the null keeps it out of its
    // parent's layout children.
    if (!o.ActiveSelf() || o.IsDestroyPending()) return nullptr;
    RectTransform::LayoutCache* cache = nullptr;
    if (rt) {
        // Refreshed before the cache is refilled; the sources and children of an earlier walk are
        // cleared so that none of their pointers linger.
        rt->EnsureFresh();
        cache = &rt->Layout();
        cache->stamp = snap.layoutPass;
        cache->ignoreLayout = false;
        cache->sources.clear();
        cache->children.clear();
    }
    const auto& comps = o.Components();
    // One cast per component; the role comes from a virtual. Groups and masks apply to graphics
    // on the same object whatever the order, so they are taken first.
    UiBehaviour* found[16];
    size_t count = 0;
    for (const auto& c : comps) {
        if (!c->Enabled() || c->IsDestroyPending()) continue;
        auto* b = dynamic_cast<UiBehaviour*>(c.get());
        if (!b) continue;
        if (count < std::size(found)) found[count++] = b;
        switch (b->UiKind()) {
            case UiBehaviour::Kind::Group: {
                auto* g = static_cast<CanvasGroup*>(b);
                if (g->IgnoreParentGroups()) state = GroupState{};
                state.alpha *= g->Alpha();
                state.blocks = state.blocks && g->BlocksRaycasts();
                break;
            }
            case UiBehaviour::Kind::Mask:
                // The new mask records the one enclosing it and then becomes the current one. A
                // parent therefore always has a lower index than its child, which ComputeMasks
                // relies on.
                snap.masks.push_back({static_cast<RectMask*>(b), mask, {}});
                mask = static_cast<int>(snap.masks.size()) - 1;
                break;
            default:
                break;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        UiBehaviour* b = found[i];
        switch (b->UiKind()) {
            case UiBehaviour::Kind::Graphic:
                // Added before the children are visited, so a parent's graphics come ahead of its
                // descendants' in draw order.
                snap.items.push_back({static_cast<Graphic*>(b), state.alpha, state.blocks, mask});
                break;
            case UiBehaviour::Kind::LayoutGroup:
                snap.groups.push_back(static_cast<LayoutGroup*>(b));
                break;
            case UiBehaviour::Kind::Fitter:
                snap.fitters.push_back(static_cast<ContentSizeFitter*>(b));
                break;
            default:
                break;
        }
        if (cache) {
            if (const ILayoutSource* src = b->AsLayoutSource()) cache->sources.push_back(src);
            if (auto* e = dynamic_cast<LayoutElement*>(b); e && e->IgnoreLayout()) cache->ignoreLayout = true;
        }
    }
    for (Transform* child : t.Children()) {
        // A child of a rectangle is almost always a rectangle; the parent cast it knows saves one.
        const RectTransform* childRect = dynamic_cast<const RectTransform*>(child);
        // Children of a plain Transform are still visited, but with no cache here they are not
        // listed for layout.
        if (RectTransform* r = Visit(snap, *child, childRect, state, mask); r && cache)
            cache->children.push_back(r);
    }
    return const_cast<RectTransform*>(rt);
}

}  // namespace

void CanvasSnapshot::Collect(Canvas& c) {
    canvas = &c;
    items.clear();
    masks.clear();
    groups.clear();
    fitters.clear();
    // The pass number must be taken before the walk, since Visit stamps it into each cache.
    layoutPass = LayoutUtility::NewPass();
    Transform& root = c.GetTransform();
    Visit(*this, root, dynamic_cast<const RectTransform*>(&root), GroupState{}, -1);
}

void CanvasSnapshot::RunLayout() {
    LayoutUtility::ActivatePass(layoutPass);
    for (LayoutGroup* g : groups) g->ApplyLayout();
    if (!fitters.empty()) {
        // Reverse pre-order reaches descendants before their ancestors, so an outer fitter
        // measures content whose inner fitters have already run.
        for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) (*it)->ApplyFit();
        for (LayoutGroup* g : groups) g->ApplyLayout();
    }
    // Ends the use of this walk's caches once layout is done.
    LayoutUtility::ActivatePass(0);
}

void CanvasSnapshot::ComputeMasks() {
    // One forward loop is enough: a parent's screenRect is already clipped by its own ancestors
    // when a child reads it.
    for (Mask& m : masks) {
        const RectTransform* rt = m.mask->Rect();
        Rect r = rt ? rt->WorldRect() : Rect{};
        if (m.parent >= 0) {
            const Rect p = masks[static_cast<size_t>(m.parent)].screenRect;
            const float x0 = std::max(r.XMin(), p.XMin()), y0 = std::max(r.YMin(), p.YMin());
            const float x1 = std::min(r.XMax(), p.XMax()), y1 = std::min(r.YMax(), p.YMax());
            // The max keeps masks that do not overlap from giving a negative size: spans 0 to 100
            // and 150 to 200 yield 150 to 150, a width of zero.
            r = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
        m.screenRect = r;
    }
}

std::optional<Rect> CanvasSnapshot::ClipFor(const Item& item) const {
    if (item.mask < 0) return std::nullopt;
    return masks[static_cast<size_t>(item.mask)].screenRect;
}

bool CanvasSnapshot::InsideMasks(const Item& item, Vector2 p) const {
    if (item.mask < 0) return true;
    const Rect r = masks[static_cast<size_t>(item.mask)].screenRect;
    // All four edges count as inside. The innermost mask is enough to test, as its rectangle
    // already includes its ancestors'.
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

}  // namespace tb
