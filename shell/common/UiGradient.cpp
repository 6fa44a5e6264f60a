/*
 * Shades its rectangle with three rows of two vertices, letting the vertex colours blend between
 * them. SetColors stores the colours and marks the mesh dirty; PopulateMesh reads them at the next
 * rebuild.
 */
#include "shell/common/UiGradient.h"

#include "platform/ui/UiMesh.h"

void UiGradient::SetColors(tb::Color top, tb::Color bottom) {
    top_ = top;
    bottom_ = bottom;
    SetVerticesDirty();
}

void UiGradient::PopulateMesh(tb::UiMesh& mesh, const tb::Rect& rect, float) {
    // Three bands, so the middle can lean towards the lighter end and the blend looks even.
    const tb::Color middle = tb::Color::Lerp(top_, bottom_, 0.55f);
    const float ys[3] = {rect.YMax(), rect.YMin() + rect.height * 0.5f, rect.YMin()};
    const tb::Color cs[3] = {top_, middle, bottom_};
    for (int i = 0; i < 3; ++i) {
        mesh.AddVertex({rect.XMin(), ys[i]}, {0, 0}, tb::PackColor(cs[i]));
        mesh.AddVertex({rect.XMax(), ys[i]}, {1, 0}, tb::PackColor(cs[i]));
    }
    for (uint16_t i = 0; i < 2; ++i) {
        // Row i owns vertices 2i and 2i + 1, so i = 1 gives triangles 2, 3, 5 and 5, 4, 2. These
        // indices count from 0 and need a mesh that arrives empty.
        const auto a = static_cast<uint16_t>(i * 2);
        mesh.AddTriangle(a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 3));
        mesh.AddTriangle(static_cast<uint16_t>(a + 3), static_cast<uint16_t>(a + 2), a);
    }
}
