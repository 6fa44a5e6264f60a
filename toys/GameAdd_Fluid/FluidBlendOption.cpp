/*
 * Turns a blend option into a source and a destination factor and stores both as integers on a
 * material.
 */
#include "toys/GameAdd_Fluid/FluidBlendOption.h"

#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace GameAdd_Fluid {

std::pair<int, int> FluidBlendOption::Factors(BlendOption option) {
    switch (option) {
        case BlendOption::Disable:
            return {1, 0};
        case BlendOption::Enable_SA_OMSA:
            return {5, 10};
        case BlendOption::Enable_One_OMSA:
            return {1, 10};
        // Additive: source times one plus destination times one, so 0.3 drawn over 0.5 gives 0.8.
        case BlendOption::Enable_One_One:
            return {1, 1};
        case BlendOption::Enable_SA_One:
            return {5, 1};
        case BlendOption::Enable_OMDC_One:
            return {4, 1};
        case BlendOption::Enable_DC_Zero:
            return {2, 0};
        case BlendOption::Enable_DC_SC:
            return {2, 3};
        case BlendOption::Enable_Zero_SA:
            return {0, 5};
    }
    // Reached only by a value outside the enum, since each named option returns above.
    return {1, 0};
}

void FluidBlendOption::ApplyTo(tb::Material& material) const {
    // The static ids are looked up on the first call and reused by later ones.
    static const int srcId = tb::Shader::PropertyToID("_SrcBlend");
    static const int dstId = tb::Shader::PropertyToID("_DstBlend");
    const auto [src, dst] = Factors(option);
    material.SetInt(srcId, src);
    material.SetInt(dstId, dst);
}

}  // namespace GameAdd_Fluid
