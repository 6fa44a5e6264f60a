/*
 * Turns a stored factory into live object trees. A Prefab wraps one factory by value, and the
 * registry maps path strings to factories and hands out prefabs built from them. The Resources
 * functions forward to the registry of the current engine. A lookup that fails yields an empty
 * prefab, which converts to false and builds nothing.
 */
#include "platform/engine/Templates.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace tb {

SceneObject* Prefab::Instantiate(Transform* parent) const {
    if (!factory_) {
        LogError("Instantiate of an empty template");
        return nullptr;
    }
    BuildScope scope;
    return factory_(parent);
}

SceneObject* Prefab::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    if (!factory_) {
        LogError("Instantiate of an empty template");
        return nullptr;
    }
    // The scope stays open past the placement below, so Awake already sees the final position and
    // rotation.
    BuildScope scope;
    SceneObject* obj = factory_(parent);
    if (obj) obj->GetTransform().SetPositionAndRotation(position, rotation);
    return obj;
}

void TemplateRegistry::Register(std::string path, TemplateFactory factory) {
    // Registering a path again replaces its factory, while prefabs handed out earlier keep their
    // own copy.
    templates_[std::move(path)] = std::move(factory);
}

bool TemplateRegistry::Has(std::string_view path) const { return templates_.count(std::string(path)) != 0; }

Prefab TemplateRegistry::Get(std::string_view path) const {
    auto it = templates_.find(std::string(path));
    return it == templates_.end() ? Prefab() : Prefab(it->second);
}

SceneObject* TemplateRegistry::Instantiate(std::string_view path, Transform* parent) const {
    Prefab p = Get(path);
    if (!p) {
        LogError("No template at '" + std::string(path) + "'");
        return nullptr;
    }
    return p.Instantiate(parent);
}

namespace Resources {

// Needs a current engine, while the lookups below answer false, empty or null without one.
void Register(std::string path, TemplateFactory factory) {
    Engine::Current()->Templates().Register(std::move(path), std::move(factory));
}
bool Has(std::string_view path) { return Engine::Current() && Engine::Current()->Templates().Has(path); }
Prefab Load(std::string_view path) { return Engine::Current() ? Engine::Current()->Templates().Get(path) : Prefab(); }
SceneObject* Instantiate(std::string_view path, Transform* parent) {
    return Engine::Current() ? Engine::Current()->Templates().Instantiate(path, parent) : nullptr;
}

}  // namespace Resources

}  // namespace tb
