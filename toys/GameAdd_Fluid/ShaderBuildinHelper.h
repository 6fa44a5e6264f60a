#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace tb {
class Shader;
}

namespace GameAdd_Fluid {

// The fluid's shaders as the scene lists them; programs find theirs here by exact name.
class ShaderBuildinHelper : public tb::Component {
public:
    std::vector<std::shared_ptr<tb::Shader>> shaderlist;

    // The first listed shader of that name; null, with a log line, when none is listed.
    std::shared_ptr<tb::Shader> GetShaderByName(std::string_view name) const;

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace GameAdd_Fluid
