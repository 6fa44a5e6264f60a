/*
 * Caches a graphic's mesh and rebuilds it through the subclass's PopulateMesh when its content,
 * rectangle version or a relevant density has changed.
 */
#include "platform/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "platform/ui/RectTransform.h"

namespace tb {

const UiMesh& Graphic::Mesh(float pixelsPerUnit) {
    RectTransform* rt = Rect();
    const uint32_t version = rt ? rt->RectVersion() : 0;
    const bool densityChanged = DependsOnDensity() && pixelsPerUnit != builtDensity_;
    if (meshDirty_ || MeshOutdated() || version != builtRectVersion_ || densityChanged) {
        mesh_.Clear();
        const tb::Rect r = rt ? rt->Rect() : tb::Rect{};
        PopulateMesh(mesh_, r, pixelsPerUnit);
        builtRectVersion_ = version;
        builtDensity_ = pixelsPerUnit;
        // Reset after PopulateMesh, so a SetVerticesDirty call made during the build does not
        // cause another one.
        meshDirty_ = false;
        ++meshBuilds_;
    }
    return mesh_;
}

void Graphic::DumpFields(nlohmann::json& out) const {
    out["color"] = {color_.r, color_.g, color_.b, color_.a};
    out["raycastTarget"] = raycastTarget_;
}

}  // namespace tb
