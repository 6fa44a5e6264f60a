#pragma once

#include <utility>

namespace tb {
class Material;
}

namespace GameAdd_Fluid {

// The blend modes the fluid passes choose from; values are stable because scenes and tests name them.
enum class BlendOption {
    Disable = 0,
    Enable_SA_OMSA = 1,
    Enable_One_OMSA = 2,
    Enable_One_One = 3,
    Enable_SA_One = 4,
    Enable_OMDC_One = 5,
    Enable_DC_Zero = 6,
    Enable_DC_SC = 7,
    Enable_Zero_SA = 8,
};

// A blend option as the renderer reads it: the "_SrcBlend"/"_DstBlend" integer properties of a
// material, in the usual blend-factor numbering.
class FluidBlendOption {
public:
    FluidBlendOption() = default;
    explicit FluidBlendOption(BlendOption value) : option(value) {}

    BlendOption option = BlendOption::Disable;

    // (source factor, destination factor); an unknown value gives (1, 0), no blending.
    static std::pair<int, int> Factors(BlendOption option);
    void ApplyTo(tb::Material& material) const;
};

}  // namespace GameAdd_Fluid
