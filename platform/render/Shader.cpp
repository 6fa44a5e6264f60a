/*
 * Keeps a process-wide table of shaders by name and a second one that interns property names as
 * small integers. The register functions funnel into RegisterPasses, which stores the shader that
 * Find later hands out. Both make sure the built-in shaders are registered first. Each shader also
 * owns the slots where a device keeps its compiled programs.
 */
#include "platform/render/Shader.h"

#include <unordered_map>

#include "platform/base/CreationOrder.h"
#include "platform/base/Log.h"
#include "platform/render/BuiltinShaders.h"

namespace tb {

namespace {

// Being transparent, together with std::equal_to<>, lets the maps be searched with a string_view
// without building a std::string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Registry {
    std::unordered_map<std::string, std::shared_ptr<Shader>, StringHash, std::equal_to<>> shaders;
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids;
    // Indexed by id, the reverse of ids; entries are only appended, so an id stays valid.
    std::vector<std::string> names;
    bool builtinsAdded = false;
};

Registry& Reg() {
    static Registry r;
    return r;
}

void EnsureBuiltins() {
    Registry& r = Reg();
    if (r.builtinsAdded) return;
    // Set before the call because RegisterPasses comes back through here; a registration made by
    // the built-ins then returns at once instead of recursing.
    r.builtinsAdded = true;
    RegisterBuiltinShaders();
}

}  // namespace

Shader::Shader(std::string name, std::vector<Pass> passes, Options options)
    : creationOrder_(NextCreationOrder()),
      name_(std::move(name)),
      passes_(std::move(passes)),
      options_(std::move(options)) {
    // Two slots per pass, plain variants first: with 3 passes, pass 1 uses slot 1 and its
    // instanced variant slot 4.
    gpu_.resize(passes_.size() * 2);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    EnsureBuiltins();
    auto& shaders = Reg().shaders;
    if (auto it = shaders.find(name); it != shaders.end()) return it->second;
    LogOnce(Str("Shader.Find:", name), LogLevel::Error,
            Str("Shader '", name, "' not found; materials on it draw nothing"));
    return nullptr;
}

std::shared_ptr<Shader> Shader::RegisterPasses(std::string name, std::vector<Pass> passes, Options options) {
    // Built-ins go in first, so a shader registered under a built-in's name replaces it and is not
    // overwritten later.
    EnsureBuiltins();
    auto shader = std::make_shared<Shader>(name, std::move(passes), std::move(options));
    // Replacing changes only what later lookups find; holders of the old shader keep it.
    Reg().shaders[std::move(name)] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Register(std::string name, std::string vertexSource,
                                         std::string fragmentSource, Options options) {
    // The state is copied into the pass before options is moved away on the next line.
    std::vector<Pass> passes{{std::move(vertexSource), std::move(fragmentSource), options.state}};
    return RegisterPasses(std::move(name), std::move(passes), std::move(options));
}

std::shared_ptr<Shader> Shader::RegisterBlit(std::string name, std::string fragmentSource, Options options) {
    // These three override whatever the caller set; the rest of the state is kept.
    options.state.zWrite = false;
    options.state.zTest = false;
    options.state.cull = CullMode::Off;
    return Register(std::move(name), BlitVertexSource(), std::move(fragmentSource), std::move(options));
}

const std::string& Shader::MeshUvVertexSource() {
    static const std::string src = R"(
layout(location = 0) in vec3 in_Position;
layout(location = 3) in vec2 in_UV;
uniform mat4 tb_ObjectToWorld;
uniform mat4 tb_MatrixVP;
out vec2 v_uv;
void main() {
    v_uv = in_UV;
    gl_Position = tb_MatrixVP * (tb_ObjectToWorld * vec4(in_Position, 1.0));
}
)";
    return src;
}

const std::string& Shader::BlitVertexSource() {
    // Vertex ids 0, 1 and 2 give p = (0, 0), (2, 0) and (0, 2), so corners (-1, -1), (3, -1) and
    // (-1, 3); the part inside the target sees v_uv from 0 to 1. No vertex buffer is read.
    static const std::string src = R"(
out vec2 v_uv;
void main() {
    // One triangle that covers the whole target.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
    return src;
}

int Shader::PropertyToID(std::string_view name) {
    Registry& r = Reg();
    if (auto it = r.ids.find(name); it != r.ids.end()) return it->second;
    // The next id is the current count, so the first name gets 0.
    const int id = static_cast<int>(r.names.size());
    r.names.emplace_back(name);
    r.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const Registry& r = Reg();
    // An unknown id gives an empty string. The reference points into the vector, so copy it before
    // interning further names.
    return id >= 0 && id < static_cast<int>(r.names.size()) ? r.names[static_cast<size_t>(id)] : none;
}

ShaderGpuData* Shader::GpuData(int pass) const {
    return pass >= 0 && pass < static_cast<int>(gpu_.size()) ? gpu_[static_cast<size_t>(pass)].get()
                                                             : nullptr;
}

void Shader::SetGpuData(int pass, std::unique_ptr<ShaderGpuData> data) const {
    if (pass >= 0 && pass < static_cast<int>(gpu_.size())) gpu_[static_cast<size_t>(pass)] = std::move(data);
}

}  // namespace tb
