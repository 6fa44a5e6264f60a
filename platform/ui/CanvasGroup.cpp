/*
 * Works out the alpha, interactivity and hit testing that apply to an object by climbing from it
 * to the root and merging each enabled group on the way. Nothing is cached, so a changed setting
 * shows in the next call.
 */
#include "platform/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tb {

namespace {
// Most screens have no group at all; then no widget needs to climb its parents to ask.
int liveGroups = 0;
}  // namespace

CanvasGroup::CanvasGroup() {
    // Counts disabled groups too: the count only tells For() when the climb can be skipped.
    ++liveGroups;
}
CanvasGroup::~CanvasGroup() {
    --liveGroups;
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

CanvasGroup::Effective CanvasGroup::For(const SceneObject& object) {
    Effective e;
    if (liveGroups == 0) return e;
    for (const SceneObject* o = &object; o; o = o->ParentObject()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            auto* b = dynamic_cast<const UiBehaviour*>(c.get());
            if (!b || b->UiKind() != Kind::Group || !b->Enabled() || b->IsDestroyPending()) continue;
            auto* g = static_cast<const CanvasGroup*>(b);
            // Two nested groups at 0.5 give 0.25.
            e.alpha *= g->alpha_;
            e.interactable = e.interactable && g->interactable_;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
            // The climb stops only after this object's remaining components are read, so its other
            // groups still count.
            stop = stop || g->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return e;
}

void CanvasGroup::DumpFields(nlohmann::json& out) const {
    out["alpha"] = alpha_;
    out["interactable"] = interactable_;
    out["blocksRaycasts"] = blocksRaycasts_;
}

}  // namespace tb
