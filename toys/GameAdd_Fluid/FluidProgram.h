#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/math/Color.h"
#include "toys/GameAdd_Fluid/FluidBlendOption.h"

namespace tb {
class Material;
class RenderTexture;
class Shader;
class Texture;
}  // namespace tb

namespace GameAdd_Fluid {

// One fluid shader with a material of its own, drawn as full-target passes.
class FluidProgram {
public:
    static constexpr int kRenderQueue = 2980;

    // A missing shader is logged and kept: the program then draws nothing.
    explicit FluidProgram(std::shared_ptr<tb::Shader> shader);

    std::shared_ptr<tb::Shader> shader;
    std::shared_ptr<tb::Material> material;
    FluidBlendOption blend;

    void SetTexture(std::string_view key, std::shared_ptr<tb::Texture> value);
    void SetFloat(std::string_view key, float value);
    void SetColor(std::string_view key, tb::Color value);
    // The same by interned property id, which the per-frame passes use.
    void SetTexture(int key, std::shared_ptr<tb::Texture> value);
    void SetFloat(int key, float value);
    void SetColor(int key, tb::Color value);

    // Writes the blend factors only when the option changes.
    void SetBlendOption(BlendOption option);
    // One pass of the material over `destination`, `source` in the main-texture slot.
    void Blit(const std::shared_ptr<tb::RenderTexture>& source, const std::shared_ptr<tb::RenderTexture>& destination,
              BlendOption option);

    // Sees every pass as it is issued (tests and tools record the pass sequence); empty to stop.
    using PassObserver = std::function<void(const FluidProgram& program, const tb::RenderTexture* destination)>;
    static void SetPassObserver(PassObserver observer);
};

}  // namespace GameAdd_Fluid
