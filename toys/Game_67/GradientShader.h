#pragma once

namespace Game_67 {

// "Game_67/Gradient": unlit, `_Color2` at the bottom of the mesh's UVs (v = 0) fading to `_Color`
// at the top, for the colour strip's backdrop. Registered once per process.
inline constexpr const char* kGradientShader = "Game_67/Gradient";
void RegisterGradientShader();

}  // namespace Game_67
