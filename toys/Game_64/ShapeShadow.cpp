/*
 * Copies the shape's visibility in the hierarchy, parents included, to this object's mesh
 * renderer, writing only on a change.
 */
#include "toys/Game_64/ShapeShadow.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace Game_64 {

void ShapeShadow::LateUpdate() {
    const bool shown = shape && shape->ActiveInHierarchy();
    if (auto* renderer = GetComponent<tb::MeshRenderer>(); renderer && renderer->Enabled() != shown) {
        renderer->SetEnabled(shown);
    }
}

}  // namespace Game_64
