#pragma once

#include <nlohmann/json.hpp>

namespace tb {

class Engine;
class SceneObject;

// The loaded scenes as JSON: for each object its name, active flags, layer, transform and each
// component's type and key fields. What the automation driver's `dump` step writes.
nlohmann::json DumpScenes(Engine& engine);
nlohmann::json DumpObject(const SceneObject& object);

}  // namespace tb
