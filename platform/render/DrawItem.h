#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace tb {

class Mesh;
class Material;
class Texture;

// Per-draw values beyond the matrix: what sprites need without a material of their own.
struct DrawExtras {
    Vector4 uvRect{0, 0, 1, 1};
    Color color = Color::white();
    const Texture* mainTexture = nullptr;  // replaces the material's "_MainTex" when set
};

// One mesh range with one material, as collected for a camera. Pointers are borrowed for the frame.
struct DrawItem {
    uint64_t sortKey = 0;
    float distance = 0;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const Matrix4x4* objectToWorld = nullptr;
    const DrawExtras* extras = nullptr;
    int queue = 2000;
    int sortingOrder = 0;
    bool castShadows = true;
};

// The camera a sink collects for, for renderers whose geometry faces the viewer (lines). A sink
// filled for the shadow map has none.
struct DrawView {
    Vector3 eye;
    Vector3 forward{0, 0, 1};
    bool orthographic = false;
    bool valid = false;
};

// Where renderers put their draws for one camera.
class DrawSink {
public:
    void Add(const Mesh* mesh, int subMesh, const Material* material, const Matrix4x4* objectToWorld,
             const DrawExtras* extras = nullptr, int sortingOrder = 0) {
        DrawItem& d = items_.emplace_back();
        d.mesh = mesh;
        d.subMesh = subMesh;
        d.material = material;
        d.objectToWorld = objectToWorld;
        d.extras = extras;
        d.sortingOrder = sortingOrder;
    }
    void Clear() { items_.clear(); }
    std::vector<DrawItem>& Items() { return items_; }
    const DrawView& View() const { return view_; }
    void SetView(const DrawView& view) { view_ = view; }

private:
    std::vector<DrawItem> items_;
    DrawView view_;
};

}  // namespace tb
