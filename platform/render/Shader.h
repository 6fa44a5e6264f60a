#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/MaterialProperties.h"
#include "platform/render/RenderState.h"

namespace tb {

// A compiled program a device keeps per pass.
class ShaderGpuData {
public:
    virtual ~ShaderGpuData() = default;
};

// GLSL ES 3.00 programs looked up by name (the Shader class below). Built-ins: "Standard" (also "Lit"),
// "Unlit", "Transparent" (lit and blended), "Unlit/Transparent", "Sprite", "UI/Default", "UI/SDF",
// "Particles", "Blit/Copy".
//
// What a shader can count on (sources without a #version line get "#version 300 es" and high
// precision prepended):
//  - vertex inputs at fixed locations: 0 in_Position (vec3), 1 in_Normal (vec3), 2 in_Tangent (vec4),
//    3 in_UV (vec2), 4 in_UV2 (vec2), 5 in_Color (vec4; white when the mesh has no colours),
//    6 in_ObjectToWorld (mat4, only in a TB_INSTANCED vertex stage, see ShaderOptions::instancing);
//    DrawList2D materials instead read 0 in_Position (vec2, pixels), 1 in_UV, 2 in_Color;
//  - per draw: mat4 tb_ObjectToWorld, mat3 tb_NormalMatrix, vec4 tb_UvRect (sprites: the sprite's
//    rectangle in the texture, else (0, 0, 1, 1)), vec4 tb_RendererColor (sprites' colour, else white);
//  - per camera: mat4 tb_MatrixV, tb_MatrixP, tb_MatrixVP, vec3 tb_CameraPos, vec4 tb_ScreenParams
//    (target width, height, 1/width, 1/height), vec3 tb_LightDir (towards the light), vec3
//    tb_LightColor (colour × intensity), vec3 tb_AmbientSky, tb_AmbientGround, vec4 tb_Time (t/20,
//    t, 2t, 3t), vec4 tb_FogColor (a: 1 with fog on), vec4 tb_FogParams (start, end);
//  - every other uniform is a material property of the same name; a sampler2D X also gets
//    vec4 X_TexelSize. Unset properties read the shader's defaults, else zero (white for samplers).
// Full-target passes (RegisterBlit) use a built-in vertex stage whose output is `in vec2 v_uv`.
struct ShaderPass {
    std::string vertexSource;
    std::string fragmentSource;
    RenderState state;
};

struct ShaderOptions {
    int renderQueue = 2000;
    // The vertex stage also compiles with TB_INSTANCED defined, reading the object's matrix from
    // `layout(location = 6) in mat4 in_ObjectToWorld` instead of the uniform; the renderer then draws
    // runs of the same mesh and material (no sprite extras) as one instanced call.
    bool instancing = false;
    RenderState state;
    MaterialProperties defaults;
};

class Shader {
public:
    using Pass = ShaderPass;
    using Options = ShaderOptions;

    // Null, with one log line per name, when no shader has that name (a material on it draws nothing).
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Registers (or replaces) a one-pass shader. Compile errors are logged once, with the info log,
    // when it is first drawn; a shader that failed draws nothing.
    static std::shared_ptr<Shader> Register(std::string name, std::string vertexSource,
                                            std::string fragmentSource, Options options = {});
    static std::shared_ptr<Shader> RegisterPasses(std::string name, std::vector<Pass> passes,
                                                  Options options = {});
    // A full-target pass: only the fragment stage, reading `in vec2 v_uv`; no culling, depth or
    // blending unless the material's properties ask for blending.
    static std::shared_ptr<Shader> RegisterBlit(std::string name, std::string fragmentSource,
                                                Options options = {});
    static const std::string& BlitVertexSource();
    // The plain vertex stage of an unlit mesh shader: the mesh placed by tb_ObjectToWorld and
    // tb_MatrixVP, its uv handed on as `in vec2 v_uv` (gradients, flat colours, a texture as it is).
    static const std::string& MeshUvVertexSource();

    // Interned property ids: the same name always gives the same id within the process.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    Shader(std::string name, std::vector<Pass> passes, Options options);
    const std::string& Name() const { return name_; }
    // Grows with every shader registered; see NextCreationOrder.
    uint64_t CreationOrder() const { return creationOrder_; }
    int PassCount() const { return static_cast<int>(passes_.size()); }
    const Pass& GetPass(int index) const { return passes_[static_cast<size_t>(index)]; }
    int RenderQueue() const { return options_.renderQueue; }
    bool SupportsInstancing() const { return options_.instancing; }
    const MaterialProperties& Defaults() const { return options_.defaults; }
    // Set by the device when a pass fails to compile or link.
    bool Failed() const { return failed_; }
    void MarkFailed() const { failed_ = true; }

    // Slot `pass`, or `pass + PassCount()` for the pass's instanced variant.
    ShaderGpuData* GpuData(int slot) const;
    void SetGpuData(int slot, std::unique_ptr<ShaderGpuData> data) const;

private:
    uint64_t creationOrder_;
    std::string name_;
    std::vector<Pass> passes_;
    Options options_;
    mutable bool failed_ = false;
    mutable std::vector<std::unique_ptr<ShaderGpuData>> gpu_;
};

}  // namespace tb
