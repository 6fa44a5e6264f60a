/*
 * Pairs one shader with its own material and draws it as passes from a source to a destination.
 * Callers set the properties first, then Blit applies the blend option, reports the pass and draws
 * it. The observer is shared by all programs.
 */
#include "toys/GameAdd_Fluid/FluidProgram.h"

#include "platform/base/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"

namespace GameAdd_Fluid {

namespace {
FluidProgram::PassObserver& Observer() {
    // A function-local static is built on first use, so it is ready even if another file's static
    // set-up calls in early.
    static FluidProgram::PassObserver observer;
    return observer;
}
}  // namespace

FluidProgram::FluidProgram(std::shared_ptr<tb::Shader> s) : shader(std::move(s)) {
    if (!shader) tb::LogWarning("FluidProgram init with null shader");
    material = tb::Material::Create(shader);
    material->SetRenderQueue(kRenderQueue);
    // Write the default factors now: SetBlendOption skips an unchanged option, so a first pass
    // with Disable would otherwise never set them.
    blend.ApplyTo(*material);
}

void FluidProgram::SetTexture(std::string_view key, std::shared_ptr<tb::Texture> value) {
    material->SetTexture(key, std::move(value));
}
void FluidProgram::SetFloat(std::string_view key, float value) {
    material->SetFloat(key, value);
}
void FluidProgram::SetColor(std::string_view key, tb::Color value) {
    material->SetColor(key, value);
}
void FluidProgram::SetTexture(int key, std::shared_ptr<tb::Texture> value) {
    material->SetTexture(key, std::move(value));
}
void FluidProgram::SetFloat(int key, float value) {
    material->SetFloat(key, value);
}
void FluidProgram::SetColor(int key, tb::Color value) {
    material->SetColor(key, value);
}

void FluidProgram::SetBlendOption(BlendOption option) {
    if (option == blend.option) return;
    blend.option = option;
    blend.ApplyTo(*material);
}

void FluidProgram::Blit(const std::shared_ptr<tb::RenderTexture>& source,
                        const std::shared_ptr<tb::RenderTexture>& destination, BlendOption option) {
    SetBlendOption(option);
    // Called after the blend is set and before the draw, so the observer sees the option this pass
    // uses.
    if (const PassObserver& observer = Observer()) observer(*this, destination.get());
    tb::Graphics::Blit(source.get(), destination.get(), material.get());
}

void FluidProgram::SetPassObserver(PassObserver observer) {
    Observer() = std::move(observer);
}

}  // namespace GameAdd_Fluid
