#pragma once

#include <cstdint>

namespace tb {

// Blend factors in the usual numbering, which "_SrcBlend"/"_DstBlend" integer properties use.
enum class BlendFactor : int {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

// "_Cull": 0 off, 1 front faces, 2 back faces.
enum class CullMode : int { Off = 0, Front = 1, Back = 2 };

// Render queues: below 2500 draws opaque (front to back by state), from 2500 transparent (back to
// front). The usual values:
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
inline constexpr int FirstTransparent = 2500;
}  // namespace RenderQueue

// The fixed-function state of a pass. A material's "_SrcBlend", "_DstBlend", "_ZWrite", "_ZTest"
// and "_Cull" integer properties override the shader's values; One/Zero means no blending.
struct RenderState {
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    bool zWrite = true;
    bool zTest = true;
    CullMode cull = CullMode::Back;

    bool Blends() const { return !(srcBlend == BlendFactor::One && dstBlend == BlendFactor::Zero); }
    friend bool operator==(const RenderState&, const RenderState&) = default;
};

}  // namespace tb
