/*
 * Turns a fixed list of shader names into registered blit shaders and returns that same list on
 * later calls. For each name it sets the render state, finds the fragment source in the solver set
 * or else the display set, and gives the bloom displays a default dithering texture from
 * FluidResources. A shader name added to the header has to be added to the list here as well, or
 * it is not registered.
 */
#include "toys/GameAdd_Fluid/FluidShaders.h"

#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "toys/GameAdd_Fluid/FluidProgram.h"
#include "toys/GameAdd_Fluid/FluidResources.h"

namespace GameAdd_Fluid::FluidShaders {

const std::vector<std::shared_ptr<tb::Shader>>& All() {
    // Registered once: a second visit to the toy reuses the programs the device already compiled.
    static const std::vector<std::shared_ptr<tb::Shader>> shaders = [] {
        const char* const names[] = {kClear,
                                     kColor,
                                     kBackground,
                                     kDisplay,
                                     kDisplayBloom,
                                     kDisplayShading,
                                     kDisplayBloomShading,
                                     kBloomPrefilter,
                                     kBloomBlur,
                                     kBloomFinal,
                                     kSplat,
                                     kAdvection,
                                     kAdvectionManualFiltering,
                                     kDivergence,
                                     kCurl,
                                     kVorticity,
                                     kPressure,
                                     kGradientSubtract};
        std::vector<std::shared_ptr<tb::Shader>> list;
        for (const char* name : names) {
            // Made afresh for each name, so the dithering default of one shader does not carry
            // over to the next.
            tb::ShaderOptions options;
            options.renderQueue = FluidProgram::kRenderQueue;
            options.state.zTest = false;
            options.state.zWrite = false;
            options.state.cull = tb::CullMode::Off;
            std::string source = SolverSource(name);
            // Empty means the solver set does not know the name, so the display set is asked.
            if (source.empty()) source = DisplaySource(name);
            // A view compares characters; == on two const char pointers would compare addresses.
            const std::string_view n(name);
            if (n == kDisplayBloom || n == kDisplayBloomShading) {
                // What the bloom displays dither with when a controller sets no texture of its own.
                options.defaults.Set(tb::Shader::PropertyToID("_Dithering"),
                                     FluidResources::Load(FluidResources::kDitheringTexture));
            }
            list.push_back(tb::Shader::RegisterBlit(name, std::move(source), std::move(options)));
        }
        return list;
    }();
    return shaders;
}

}  // namespace GameAdd_Fluid::FluidShaders
