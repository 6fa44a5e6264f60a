#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiMesh.h"

namespace tb {

class Bitmap;
class Texture;
class Material;

// Something the UI draws: a mesh in its rectangle, a colour and an optional material. The mesh is
// rebuilt only when the graphic says it changed or its rectangle or density did; colour, tint and
// group alpha are applied while batching, so fading and tinting never rebuild anything.
class Graphic : public UiBehaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // The selectable transitions' colour, multiplied with the colour.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Shared, so a material stays alive while any graphic draws with it. Null draws with the
    // default UI shader.
    const Material* GetMaterial() const { return material_.get(); }
    void SetMaterial(std::shared_ptr<const Material> material) { material_ = std::move(material); }

    // What the mesh samples: a UI bitmap, or a render texture for raw images. Null for both means
    // plain colour.
    virtual const Bitmap* MainBitmap() const { return nullptr; }
    virtual const Texture* MainTexture() const { return nullptr; }

    void SetVerticesDirty() { meshDirty_ = true; }
    // The local-space mesh for drawing at `pixelsPerUnit` screen pixels per canvas unit.
    const UiMesh& Mesh(float pixelsPerUnit);
    // Counts rebuilds, for tests and benchmarks that prove caching works.
    uint32_t MeshBuilds() const { return meshBuilds_; }

    // Whether a point in local space is on the graphic; the rectangle test has been done already.
    virtual bool HitTestLocal(Vector2 /*local*/) const { return true; }

    Kind UiKind() const override { return Kind::Graphic; }
    void DumpFields(nlohmann::json& out) const override;

protected:
    virtual void PopulateMesh(UiMesh& mesh, const tb::Rect& rect, float pixelsPerUnit) = 0;
    // A graphic whose source changed behind its back (a rebuilt glyph atlas) says so here.
    virtual bool MeshOutdated() const { return false; }
    // Density changes matter only to graphics that rasterise (text, procedural sprites).
    virtual bool DependsOnDensity() const { return false; }

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    bool meshDirty_ = true;
    std::shared_ptr<const Material> material_;
    UiMesh mesh_;
    uint32_t builtRectVersion_ = 0;
    float builtDensity_ = 0.0f;
    uint32_t meshBuilds_ = 0;
};

}  // namespace tb
