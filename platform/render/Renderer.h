#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/DrawItem.h"
#include "platform/render/Material.h"

namespace tb {

// Base of everything a camera draws: mesh, sprite and particle renderers. Enabled, active renderers
// are listed for the cameras; a disabled one draws nothing.
class Renderer : public Component {
public:
    ~Renderer() override;

    // The materials drawn, one per submesh. Shared: changing one changes every renderer using it.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its first material, made on the first call (the shared one stays
    // untouched); later calls return the same copy.
    const std::shared_ptr<Material>& GetMaterial();
    // The same for every material.
    const std::vector<std::shared_ptr<Material>>& GetMaterials();

    // Opaque renderers cast shadows unless told not to (floors and backdrops need not).
    bool CastShadows() const { return castShadows_; }
    void SetCastShadows(bool on) { castShadows_ = on; }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // World-space box of what is drawn.
    virtual Bounds GetBounds() const = 0;
    // Adds this renderer's draws for the current camera.
    virtual void CollectDraws(DrawSink& sink) = 0;

    // Subclasses that override these must call them: they list and unlist the renderer.
    void OnEnable() override;
    void OnDisable() override;

    // Enabled renderers of active objects, in the order they were enabled.
    static const std::vector<Renderer*>& All();

protected:
    Renderer() = default;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    int sortingOrder_ = 0;
    bool castShadows_ = true;
    bool listed_ = false;
};

}  // namespace tb
