/*
 * Keeps the static list of enabled renderers that cameras walk, and each renderer's materials.
 * OnEnable and OnDisable maintain the list, with listed_ guarding against double entries. The
 * instanced_ flags run parallel to materials_ and record which entries are private clones.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

namespace tb {

namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

Renderer::~Renderer() {
    // Covers a renderer destroyed without OnDisable, which would leave a dangling pointer in the
    // list.
    if (listed_) std::erase(List(), this);
}

const std::vector<Renderer*>& Renderer::All() {
    return List();
}

void Renderer::OnEnable() {
    if (!listed_) {
        List().push_back(this);
        listed_ = true;
    }
}

void Renderer::OnDisable() {
    if (listed_) {
        std::erase(List(), this);
        listed_ = false;
    }
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        // A newly set material counts as shared again, so the next GetMaterial clones it.
        instanced_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    // Adds a null entry so that there is an element to return by reference.
    if (materials_.empty()) SetSharedMaterial(nullptr);
    // A null material is not marked, so one set later is still cloned.
    if (!instanced_[0] && materials_[0]) {
        materials_[0] = materials_[0]->Clone();
        instanced_[0] = true;
    }
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!instanced_[i] && materials_[i]) {
            materials_[i] = materials_[i]->Clone();
            instanced_[i] = true;
        }
    }
    return materials_;
}

}  // namespace tb
