#include "platform/engine/Scene.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace tb {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
    // Normally empty by now (the manager destroys objects with their notifications first).
    while (!objects_.empty()) objects_.pop_back();
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_) {
        if (!o->GetTransform().Parent()) roots.push_back(o.get());
    }
    return roots;
}

std::vector<SceneObject*> Scene::AllObjects() const {
    std::vector<SceneObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_) all.push_back(o.get());
    return all;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* object) {
    const size_t slot = object->sceneSlot_;
    std::unique_ptr<SceneObject> out = std::move(objects_[slot]);
    // Keep creation order (FindObjectOfType and dumps read it), at the cost of a shift.
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(slot));
    for (size_t i = slot; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    out->scene_ = nullptr;
    return out;
}

}  // namespace tb
