/*
 * Keeps one list of deformer classes for the whole program, filled by Register and searched by
 * name or by type. Add finds an entry by name and calls its stored function, so the caller needs
 * no knowledge of the class.
 */
#include "platform/mesh/deform/DeformerRegistry.h"

#include <deque>

#include "platform/base/Log.h"
#include "platform/mesh/deform/Deformer.h"

namespace tb {

namespace {

// A deque keeps the entries where they are, so the pointers Find hands out stay valid.
std::deque<DeformerInfo>& Entries() {
    static std::deque<DeformerInfo> entries;
    return entries;
}

}  // namespace

bool DeformerRegistry::Register(DeformerInfo info) {
    if (info.name.empty() || !info.add) {
        LogWarning("DeformerRegistry: a deformer needs a name and a way to add it");
        return false;
    }
    if (const DeformerInfo* existing = Find(info.name)) {
        // The first entry stays as it was, so a different description given the second time is
        // ignored.
        if (existing->type == info.type) return true;
        LogWarning("DeformerRegistry: the name \"", info.name, "\" is taken by another deformer");
        return false;
    }
    Entries().push_back(std::move(info));
    return true;
}

const DeformerInfo* DeformerRegistry::Find(std::string_view name) {
    for (const DeformerInfo& info : Entries()) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

const DeformerInfo* DeformerRegistry::Find(std::type_index type) {
    // A class registered under two names is found under the earlier one.
    for (const DeformerInfo& info : Entries()) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

std::vector<const DeformerInfo*> DeformerRegistry::All() {
    std::vector<const DeformerInfo*> out;
    // The list is a snapshot: classes registered afterwards are not in it.
    for (const DeformerInfo& info : Entries()) out.push_back(&info);
    return out;
}

Deformer* DeformerRegistry::Add(SceneObject& object, std::string_view name) {
    const DeformerInfo* info = Find(name);
    if (!info) {
        LogWarning("DeformerRegistry: no deformer is called \"", name, "\"");
        return nullptr;
    }
    return info->add(object);
}

}  // namespace tb
