/*
 * Draws one quad over the whole rectangle, textured with the chosen UV part.
 */
#include "platform/ui/RawImage.h"

namespace tb {

void RawImage::SetUvRect(tb::Rect uv) {
    uv_ = uv;
    SetVerticesDirty();
}

void RawImage::PopulateMesh(UiMesh& mesh, const tb::Rect& rect, float) {
    mesh.AddQuad(rect.Min(), rect.Max(), uv_.Min(), uv_.Max());
}

}  // namespace tb
