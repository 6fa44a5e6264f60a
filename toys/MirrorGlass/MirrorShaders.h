#pragma once

namespace MirrorGlass {

// The mirror's shaders, registered once per process: "Mirror/MirrorShader" (the glass: its main
// texture, unlit, tinted by _Color), "Mirror/Black" (the fill beyond the recursion limit, a
// full-target pass) and the ripples "Custom/SinEffectHorizontal" and "Custom/SinEffectVertical"
// (full-target passes offsetting the picture by _Amplitude·sin(2π·_Frequency·(x − _Phase))).
void RegisterMirrorShaders();

}  // namespace MirrorGlass
