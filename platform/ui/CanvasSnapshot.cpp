#include "platform/ui/CanvasSnapshot.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace tb {

namespace {

struct GroupState {
    float alpha = 1.0f;
    bool blocks = true;
};

void Visit(CanvasSnapshot& snap, const Transform& t, GroupState state, int mask) {
    const SceneObject& o = t.Owner();
    if (!o.ActiveSelf() || o.IsDestroyPending()) return;
    if (const auto* rt = dynamic_cast<const RectTransform*>(&t)) rt->EnsureFresh();
    const auto& comps = o.Components();
    // Groups and masks first: they apply to graphics on the same object whatever the order.
    for (const auto& c : comps) {
        if (!c->Enabled() || c->IsDestroyPending()) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
            if (g->IgnoreParentGroups()) state = GroupState{};
            state.alpha *= g->Alpha();
            state.blocks = state.blocks && g->BlocksRaycasts();
        } else if (auto* m = dynamic_cast<RectMask*>(c.get())) {
            snap.masks.push_back({m, mask, {}});
            mask = static_cast<int>(snap.masks.size()) - 1;
        }
    }
    for (const auto& c : comps) {
        if (!c->Enabled() || c->IsDestroyPending()) continue;
        Component* comp = c.get();
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            snap.items.push_back({g, state.alpha, state.blocks, mask});
        } else if (auto* lg = dynamic_cast<LayoutGroup*>(comp)) {
            snap.groups.push_back(lg);
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(comp)) {
            snap.fitters.push_back(f);
        }
    }
    for (const Transform* child : t.Children()) Visit(snap, *child, state, mask);
}

}  // namespace

void CanvasSnapshot::Collect(Canvas& c) {
    canvas = &c;
    items.clear();
    masks.clear();
    groups.clear();
    fitters.clear();
    Visit(*this, c.GetTransform(), GroupState{}, -1);
}

void CanvasSnapshot::RunLayout() {
    for (LayoutGroup* g : groups) g->ApplyLayout();
    if (fitters.empty()) return;
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) (*it)->ApplyFit();
    for (LayoutGroup* g : groups) g->ApplyLayout();
}

void CanvasSnapshot::ComputeMasks() {
    for (Mask& m : masks) {
        const RectTransform* rt = m.mask->Rect();
        Rect r = rt ? rt->WorldRect() : Rect{};
        if (m.parent >= 0) {
            const Rect p = masks[static_cast<size_t>(m.parent)].screenRect;
            const float x0 = std::max(r.XMin(), p.XMin()), y0 = std::max(r.YMin(), p.YMin());
            const float x1 = std::min(r.XMax(), p.XMax()), y1 = std::min(r.YMax(), p.YMax());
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
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

}  // namespace tb
