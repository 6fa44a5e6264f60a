#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tb {
class Shader;
}

namespace GameAdd_Fluid {

// The seventeen fluid shaders, registered once per process under their exact names.
namespace FluidShaders {

inline constexpr const char* kClear = "Custom/Fluid/ClearShader";
inline constexpr const char* kColor = "Custom/Fluid/ColorShader";
inline constexpr const char* kBackground = "Custom/Fluid/BackgroundShader";
inline constexpr const char* kDisplay = "Custom/Fluid/DisplayShader";
inline constexpr const char* kDisplayBloom = "Custom/Fluid/DisplayBloomShader";
inline constexpr const char* kDisplayShading = "Custom/Fluid/DisplayShadingShader";
inline constexpr const char* kDisplayBloomShading = "Custom/Fluid/DisplayBloomShadingShader";
inline constexpr const char* kBloomPrefilter = "Custom/Fluid/BloomPrefilterShader";
inline constexpr const char* kBloomBlur = "Custom/Fluid/BloomBlurShader";
inline constexpr const char* kBloomFinal = "Custom/Fluid/BloomFinalShader";
inline constexpr const char* kSplat = "Custom/Fluid/SplatShader";
inline constexpr const char* kAdvection = "Custom/Fluid/AdvectionShader";
inline constexpr const char* kAdvectionManualFiltering = "Custom/Fluid/AdvectionManualFilteringShader";
inline constexpr const char* kDivergence = "Custom/Fluid/DivergenceShader";
inline constexpr const char* kCurl = "Custom/Fluid/CurlShader";
inline constexpr const char* kVorticity = "Custom/Fluid/VorticityShader";
inline constexpr const char* kPressure = "Custom/Fluid/PressureShader";
inline constexpr const char* kGradientSubtract = "Custom/Fluid/GradientSubtractShader";

// Every fluid shader, registering them on first use; what the scene puts in the shader list.
const std::vector<std::shared_ptr<tb::Shader>>& All();

// Fragment sources (GLSL ES 3.00 bodies; the renderer adds the version line and the full-target
// vertex stage), by shader name; empty for an unknown name.
std::string SolverSource(const std::string& name);
std::string DisplaySource(const std::string& name);

}  // namespace FluidShaders

}  // namespace GameAdd_Fluid
