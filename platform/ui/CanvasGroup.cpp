#include "platform/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tb {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

CanvasGroup::Effective CanvasGroup::For(const SceneObject& object) {
    Effective e;
    for (const SceneObject* o = &object; o; o = o->ParentObject()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->Enabled() || g->IsDestroyPending()) continue;
            e.alpha *= g->alpha_;
            e.interactable = e.interactable && g->interactable_;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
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
