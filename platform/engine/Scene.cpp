/*
 * Keeps a scene's objects in one slot array, where each object knows its scene and its slot, so
 * Release finds it without a search. Release leaves a null slot behind and counts it in holes_, so
 * loops over objects_ must test for null. CompactIfSparse closes the gaps and renumbers the moved
 * objects.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace tb {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
    // Normally empty by now (the manager destroys objects with their notifications first).
    while (!objects_.empty()) objects_.pop_back();
    holes_ = 0;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_) {
        if (o && !o->GetTransform().Parent()) roots.push_back(o.get());
    }
    return roots;
}

std::vector<SceneObject*> Scene::AllObjects() const {
    std::vector<SceneObject*> all;
    all.reserve(objects_.size() - holes_);
    for (const auto& o : objects_) {
        if (o) all.push_back(o.get());
    }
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
    ++holes_;
    out->scene_ = nullptr;
    CompactIfSparse();
    return out;
}

void Scene::CompactIfSparse() {
    // With 100 slots the 64th hole starts a pass (128 >= 100); with 200 slots it takes 100 holes,
    // which spreads the cost of a pass over many releases.
    if (holes_ < 64 || holes_ * 2 < objects_.size()) return;
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r) {
        if (!objects_[r]) continue;
        objects_[r]->sceneSlot_ = w;
        objects_[w++] = std::move(objects_[r]);
    }
    objects_.resize(w);
    holes_ = 0;
}

}  // namespace tb
