/*
 * Finds shaders by a linear walk of the list, comparing exact names.
 */
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/render/Shader.h"

namespace GameAdd_Fluid {

std::shared_ptr<tb::Shader> ShaderBuildinHelper::GetShaderByName(std::string_view name) const {
    for (const auto& shader : shaderlist) {
        // Null slots are skipped, as calling Name() on one would dereference null.
        if (shader && shader->Name() == name) return shader;
    }
    tb::LogWarning("GetShaderByName[\"", name, "\"]:+null");
    return nullptr;
}

void ShaderBuildinHelper::DumpFields(nlohmann::json& out) const {
    // Counts null slots too.
    out["shaderlist"] = static_cast<int>(shaderlist.size());
}

}  // namespace GameAdd_Fluid
