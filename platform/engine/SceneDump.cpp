/*
 * Turns the loaded scenes into one JSON value: DumpScenes goes through the root objects and
 * DumpObject calls itself for the children, so the nesting follows the hierarchy. Inactive objects
 * and components pending destruction are written too. Layer 0, the tag "Untagged" and empty fields
 * or children are left out, so a reader must take a missing key as that default.
 */
#include "platform/engine/SceneDump.h"

#include "platform/engine/Engine.h"

namespace tb {

nlohmann::json DumpObject(const SceneObject& object) {
    nlohmann::json out;
    out["name"] = object.Name();
    out["activeSelf"] = object.ActiveSelf();
    out["activeInHierarchy"] = object.ActiveInHierarchy();
    if (object.Layer() != 0) out["layer"] = object.Layer();
    if (object.Tag() != "Untagged") out["tag"] = object.Tag();
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.Components()) {
        nlohmann::json entry;
        entry["type"] = c->TypeName();
        // The comparison is by address, so a Transform subclass is also written without an enabled
        // flag.
        if (&object.GetTransform() != c.get()) entry["enabled"] = c->Enabled();
        nlohmann::json fields = nlohmann::json::object();
        c->DumpFields(fields);
        if (!fields.empty()) entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : object.GetTransform().Children()) children.push_back(DumpObject(child->Owner()));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

nlohmann::json DumpScenes(Engine& engine) {
    nlohmann::json scenes = nlohmann::json::array();
    // The persistent scene comes last in this list and is not reported as active.
    for (Scene* scene : engine.Scenes().LoadedScenes()) {
        nlohmann::json s;
        s["name"] = scene->Name();
        s["buildIndex"] = scene->BuildIndex();
        s["active"] = scene == &engine.Scenes().ActiveScene();
        nlohmann::json roots = nlohmann::json::array();
        for (SceneObject* root : scene->RootObjects()) roots.push_back(DumpObject(*root));
        s["objects"] = std::move(roots);
        scenes.push_back(std::move(s));
    }
    nlohmann::json out;
    out["frame"] = engine.Clock().frameCount;
    out["time"] = engine.Clock().time;
    out["scenes"] = std::move(scenes);
    return out;
}

}  // namespace tb
