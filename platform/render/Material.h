#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/MaterialProperties.h"
#include "platform/render/RenderState.h"
#include "platform/render/Shader.h"

namespace tb {

// A shader plus named values. Materials are shared values: renderers hold std::shared_ptr, and a
// per-renderer copy comes from Clone() (MeshRenderer::GetMaterial does that on first use).
//
// A material on a missing shader is valid and draws nothing, so a toy whose shader is absent
// still runs.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // Looks the shader up by name (logged once if unknown).
    explicit Material(std::string_view shaderName);
    static std::shared_ptr<Material> Create(std::string_view shaderName) {
        return std::make_shared<Material>(shaderName);
    }
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader) {
        return std::make_shared<Material>(std::move(shader));
    }
    // Same shader, a copy of every property and the queue; name gets " (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Grows with every material made (a clone included); see NextCreationOrder.
    uint64_t CreationOrder() const { return creationOrder_; }
    const std::shared_ptr<Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
    void SetColor(int id, Color value) { properties_.Set(id, value); }
    void SetFloat(int id, float value) { properties_.Set(id, value); }
    void SetInt(int id, int value) { properties_.Set(id, value); }
    void SetVector(int id, Vector4 value) { properties_.Set(id, value); }
    void SetTexture(int id, std::shared_ptr<Texture> value) { properties_.Set(id, std::move(value)); }

    // Reads fall back to the shader's default, then to zero (white for colours).
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // Set on this material or given a default by its shader.
    bool HasProperty(std::string_view name) const;

    // "_Color" and "_MainTex" shortcuts.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    // The shader's queue unless set here; -1 goes back to the shader's.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    // The shader pass's state with this material's "_SrcBlend", "_DstBlend", "_ZWrite", "_ZTest" and
    // "_Cull" applied.
    RenderState ResolveState(int pass) const;

    const MaterialProperties& Properties() const { return properties_; }

private:
    void Set(std::string_view name, MaterialProperties::Value value);

    uint64_t creationOrder_;
    std::string name_;
    std::shared_ptr<Shader> shader_;
    MaterialProperties properties_;
    int renderQueue_ = -1;
};

}  // namespace tb
