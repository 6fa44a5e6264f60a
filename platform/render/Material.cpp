/*
 * Resolves shader values in layers: the material's own properties first, then the shader's
 * defaults, then a fixed fallback. Names become ids through Shader::PropertyToID before a lookup.
 * ResolveState layers in the same way, starting from a pass's render state and overriding what the
 * material sets. A null shader is accepted throughout and just removes the middle layer.
 */
#include "platform/render/Material.h"

#include "platform/base/CreationOrder.h"

namespace tb {

namespace {
struct StateIds {
    int src = Shader::PropertyToID("_SrcBlend");
    int dst = Shader::PropertyToID("_DstBlend");
    int zWrite = Shader::PropertyToID("_ZWrite");
    int zTest = Shader::PropertyToID("_ZTest");
    int cull = Shader::PropertyToID("_Cull");
};
const StateIds& Ids() {
    // Built on the first call and kept, so resolving state doesn't look the names up again.
    static const StateIds ids;
    return ids;
}
BlendFactor ToFactor(int v, BlendFactor fallback) {
    // Numbers outside 0 to 10 keep the fallback instead of being cast to an enum value that
    // doesn't exist.
    return v >= 0 && v <= 10 ? static_cast<BlendFactor>(v) : fallback;
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader)
    : creationOrder_(NextCreationOrder()), shader_(std::move(shader)) {
    // Reads the member because the parameter has already been moved from.
    name_ = shader_ ? shader_->Name() : "Material";
}

Material::Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {
    // Keeps the requested name, so a material whose shader wasn't found can still be identified.
    if (!shader_) name_ = std::string(shaderName);
}

std::shared_ptr<Material> Material::Clone() const {
    // Going through the constructor gives the clone its own creation order. Textures are held by
    // shared pointer, so the copied properties refer to the same ones.
    auto copy = std::make_shared<Material>(shader_);
    copy->name_ = name_ + " (Instance)";
    copy->properties_ = properties_;
    copy->renderQueue_ = renderQueue_;
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    // Properties, name and queue override stay, so values set for the old shader apply to the new
    // one where the names match.
    shader_ = std::move(shader);
}

void Material::Set(std::string_view name, MaterialProperties::Value value) {
    properties_.Set(Shader::PropertyToID(name), std::move(value));
}

Color Material::GetColor(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    if (properties_.Has(id)) return properties_.GetColor(id);
    return shader_ ? shader_->Defaults().GetColor(id) : Color::white();
}

float Material::GetFloat(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    if (properties_.Has(id)) return properties_.GetFloat(id);
    return shader_ ? shader_->Defaults().GetFloat(id) : 0.0f;
}

int Material::GetInt(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    if (properties_.Has(id)) return properties_.GetInt(id);
    return shader_ ? shader_->Defaults().GetInt(id) : 0;
}

Vector4 Material::GetVector(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    if (properties_.Has(id)) return properties_.GetVector(id);
    return shader_ ? shader_->Defaults().GetVector(id) : Vector4();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    // Tests the pointer rather than Has, so a texture set to null falls back to the shader's
    // default.
    if (auto t = properties_.GetTexture(id)) return t;
    return shader_ ? shader_->Defaults().GetTexture(id) : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    return properties_.Has(id) || (shader_ && shader_->Defaults().Has(id));
}

int Material::GetRenderQueue() const {
    // Zero counts as an override; any negative value defers to the shader.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->RenderQueue() : RenderQueue::Geometry;
}

RenderState Material::ResolveState(int pass) const {
    RenderState s;
    // Without a shader, or with a pass out of range, the overrides apply to a default RenderState.
    if (shader_ && pass >= 0 && pass < shader_->PassCount()) s = shader_->GetPass(pass).state;
    const StateIds& ids = Ids();
    const bool hasSrc = properties_.Has(ids.src), hasDst = properties_.Has(ids.dst);
    // Setting one factor is enough: the other is read with the pass's own factor as fallback and
    // so stays unchanged.
    if (hasSrc || hasDst) {
        s.srcBlend = ToFactor(properties_.GetInt(ids.src, static_cast<int>(s.srcBlend)), s.srcBlend);
        s.dstBlend = ToFactor(properties_.GetInt(ids.dst, static_cast<int>(s.dstBlend)), s.dstBlend);
    }
    if (properties_.Has(ids.zWrite)) s.zWrite = properties_.GetInt(ids.zWrite) != 0;
    if (properties_.Has(ids.zTest)) {
        // Compare functions in the usual numbering: 0 disabled and 8 always both mean no test.
        const int z = properties_.GetInt(ids.zTest);
        s.zTest = z != 0 && z != 8;
    }
    if (properties_.Has(ids.cull)) {
        const int c = properties_.GetInt(ids.cull);
        // 0 turns culling off and 1 culls front faces; any other number culls back faces.
        s.cull = c == 1 ? CullMode::Front : (c == 0 ? CullMode::Off : CullMode::Back);
    }
    return s;
}

}  // namespace tb
