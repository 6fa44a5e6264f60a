#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tb {

class SceneObject;
class Transform;

// Builds a fresh object tree under `parent` (may be null) and returns its root.
using TemplateFactory = std::function<SceneObject*(Transform* parent)>;

// A template held by value, like a prefab field set on a component in the scene.
class Prefab {
public:
    Prefab() = default;
    Prefab(TemplateFactory factory) : factory_(std::move(factory)) {}
    explicit operator bool() const { return static_cast<bool>(factory_); }

    // Builds the tree; Awake and OnEnable of its components run once it is complete.
    SceneObject* Instantiate(Transform* parent = nullptr) const;
    SceneObject* Instantiate(Vector3 position, Quaternion rotation, Transform* parent = nullptr) const;

private:
    TemplateFactory factory_;
};

// Templates registered under resource paths ("View/StartView", "Dialog/DialogRate", "BoardData").
class TemplateRegistry {
public:
    void Register(std::string path, TemplateFactory factory);
    bool Has(std::string_view path) const;
    Prefab Get(std::string_view path) const;
    // Logs and returns null for an unknown path.
    SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr) const;

private:
    std::unordered_map<std::string, TemplateFactory> templates_;
};

namespace Resources {
void Register(std::string path, TemplateFactory factory);
bool Has(std::string_view path);
Prefab Load(std::string_view path);
SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr);
}  // namespace Resources

}  // namespace tb
