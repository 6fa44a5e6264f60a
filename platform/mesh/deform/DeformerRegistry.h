#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace tb {

class Deformer;

// A deformer class as tools and scenes know it: a unique name, a line that says what it does, and
// how to add one to an object.
struct DeformerInfo {
    std::string name;
    std::string description;
    std::type_index type = std::type_index(typeid(void));
    std::function<Deformer*(SceneObject&)> add;
};

// The deformer classes the game knows, in registration order. Classes register explicitly (a toy's
// library calls Register when it builds its scene), since static libraries drop self-registering
// objects. Main thread only.
class DeformerRegistry {
public:
    DeformerRegistry() = delete;

    // False, with a log line, for an empty name or one already taken by another class. The same
    // class under the same name again changes nothing and returns true.
    static bool Register(DeformerInfo info);
    template <class T>
    static bool Register(std::string name, std::string description) {
        return Register(
            DeformerInfo{std::move(name), std::move(description), std::type_index(typeid(T)),
                         [](SceneObject& object) -> Deformer* { return object.AddComponent<T>(); }});
    }

    // Null when nothing has that name or class.
    static const DeformerInfo* Find(std::string_view name);
    static const DeformerInfo* Find(std::type_index type);
    static std::vector<const DeformerInfo*> All();

    // Adds the deformer registered as `name` to `object`; null, with a log line, for an unknown name.
    static Deformer* Add(SceneObject& object, std::string_view name);
};

}  // namespace tb
