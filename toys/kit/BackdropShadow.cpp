#include "toys/kit/BackdropShadow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace toykit {

void BackdropShadow::Start() {
    fullScale_ = GetTransform().LocalScale();
}

void BackdropShadow::LateUpdate() {
    const tb::SceneObject* source = caster.Get();
    const bool shown = source && source->ActiveInHierarchy();
    if (auto* renderer = GetComponent<tb::MeshRenderer>(); renderer && renderer->Enabled() != shown) {
        renderer->SetEnabled(shown);
    }
    if (!shown) return;
    // Its width follows how squarely the caster faces the backdrop; a little stays for its edge.
    const float facing = std::max(std::fabs(source->GetTransform().Forward().z), 0.06f);
    GetTransform().SetLocalScale({fullScale_.x * facing, fullScale_.y, fullScale_.z});
}

}  // namespace toykit
