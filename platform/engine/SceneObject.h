#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tb {

class Scene;
class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// A named node of a scene: a Transform plus components. Owned by its scene; game code holds raw
// pointers only for the moment and Ref<SceneObject> across frames.
class SceneObject : public Object {
public:
    // Creates an object in the scene being built or the active scene, or under `parent` (and in its
    // scene). Components added while the object is active get Awake and OnEnable at once, unless a
    // BuildScope is open.
    static SceneObject* Create(std::string name = "Object", Transform* parent = nullptr);
    // The same with a Transform subclass in place of the plain Transform (UI rectangles).
    template <class TTransform>
    static SceneObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls every handler registered under `name` by this object's components. Returns whether any
    // answered; with RequireReceiver a message nobody answers is logged as an error.
    bool SendMessage(std::string_view name, const std::any& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Path of names from the root, e.g. "Canvas/StartView/ButtonPlay".
    std::string Path() const;

    // The owner of the parent transform, or null for a root.
    SceneObject* ParentObject() const;
    // Depth-first over this object and its descendants (skipping inactive ones unless asked) until
    // `visit` returns false. Components pending destruction are skipped.
    void VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Transform;

    struct PrivateTag {};

public:
    SceneObject(PrivateTag, std::string name, std::unique_ptr<Transform> transform);

private:
    static SceneObject* CreateWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t);
    Component* Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void RemoveComponent(Component* component);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    size_t sceneSlot_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class TTransform>
SceneObject* SceneObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateWithTransform(std::move(name), parent, std::make_unique<TTransform>());
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from tb::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyPending()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsDestroyPending()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->ParentObject()) {
        if (auto* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

// Component lookups that are defined here because they need SceneObject complete.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace tb
