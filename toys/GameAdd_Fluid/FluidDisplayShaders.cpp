// How the dye is shown: backdrops, the four display variants, and the bloom chain.
#include <string>

#include "toys/GameAdd_Fluid/FluidShaders.h"

namespace GameAdd_Fluid::FluidShaders {

namespace {

// Fills the target with one flat colour and samples no texture. The alpha of _color is passed on
// as it is, so how much of the target shows through depends on that alpha and on the blend option
// of the pass.
const char* const kColorBody = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform vec4 _color;
void main() { fragColor = _color; }
)";

// A soft checkerboard, the usual sign of a see-through surface, in squares of equal size on screen.
const char* const kBackgroundBody = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform float _aspectRatio;
void main() {
    vec2 cell = floor(v_uv * 24.0 * vec2(_aspectRatio, 1.0));
    float checker = mod(cell.x + cell.y, 2.0);
    fragColor = vec4(vec3(0.10 + 0.05 * checker), 1.0);
}
)";

// One source, four variants chosen by SHADING and BLOOM. The output is premultiplied: colour
// plus how much of the backdrop it covers.
const char* const kDisplayBody = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform sampler2D _uTexture;
#ifdef SHADING
uniform float _texelSize_x;
uniform float _texelSize_y;
#endif
#ifdef BLOOM
uniform sampler2D _Bloom;
uniform sampler2D _Dithering;
uniform float _ditherScale_x;
uniform float _ditherScale_y;
#endif

void main() {
    vec3 c = texture(_uTexture, v_uv).rgb;
#ifdef SHADING
    // The dye's brightness as a height field, lit from the upper left: folds of thick smoke get a
    // soft relief and a faint sheen. The flat normal is steep enough that the grain of thin
    // smoke stays smooth.
    vec2 t = vec2(_texelSize_x, _texelSize_y);
    float l = length(texture(_uTexture, v_uv - vec2(t.x, 0.0)).rgb);
    float r = length(texture(_uTexture, v_uv + vec2(t.x, 0.0)).rgb);
    float top = length(texture(_uTexture, v_uv + vec2(0.0, t.y)).rgb);
    float b = length(texture(_uTexture, v_uv - vec2(0.0, t.y)).rgb);
    vec3 n = normalize(vec3(r - l, top - b, 0.2));
    vec3 light = normalize(vec3(-0.35, 0.45, 1.0));
    float diffuse = clamp(dot(n, light) / light.z, 0.78, 1.1);
    float sheen = pow(max(dot(reflect(-light, n), vec3(0.0, 0.0, 1.0)), 0.0), 16.0);
    c = c * diffuse + sheen * 0.05 * min(length(c), 1.0);
#endif
#ifdef BLOOM
    // The glow joins the dye before the exposure below, so a wide faint halo stays faint
    // instead of being lifted into a grey veil over the whole screen.
    c += texture(_Bloom, v_uv).rgb;
#endif
    // Exposure on the brightest channel, so hues keep their saturation: thin smoke is lifted
    // into view and thick smoke rolls off smoothly instead of clipping to flat white.
    float peak = max(c.r, max(c.g, c.b));
    c *= (1.0 - exp(-2.4 * peak)) / max(peak, 1e-4);
#ifdef BLOOM
    // Dithering breaks the 8-bit bands of a dim glow over a dark backdrop. It is added last, in
    // the output's own steps: added before the gamma curve it would swell to a visible grain.
    vec3 noise = texture(_Dithering, v_uv * vec2(_ditherScale_x, _ditherScale_y)).rgb * 2.0 - 1.0;
    c = max(c + noise / 255.0, vec3(0.0));
#endif
    float a = clamp(max(c.r, max(c.g, c.b)), 0.0, 1.0);
    fragColor = vec4(c, a);
}
)";

// Keeps what is brighter than the threshold, with a quadratic soft knee below it.
const char* const kBloomPrefilterBody = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform sampler2D _uTexture;
uniform float _curve_x;
uniform float _curve_y;
uniform float _curve_z;
uniform float _threshold;
void main() {
    vec3 c = texture(_uTexture, v_uv).rgb;
    float brightness = max(c.r, max(c.g, c.b));
    float soft = clamp(brightness - _curve_x, 0.0, _curve_y);
    soft = _curve_z * soft * soft;
    c *= max(soft, brightness - _threshold) / max(brightness, 0.0001);
    fragColor = vec4(c, 1.0);
}
)";

// Four bilinear taps one source texel away on the diagonals: a 4 × 4 box going down the chain
// and a tent going up.
const char* const kBloomBlurBody = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform sampler2D _uTexture;
uniform float _texelSize_x;
uniform float _texelSize_y;
void main() {
    vec2 t = vec2(_texelSize_x, _texelSize_y);
    vec4 sum = texture(_uTexture, v_uv + vec2(-t.x, -t.y));
    sum += texture(_uTexture, v_uv + vec2(t.x, -t.y));
    sum += texture(_uTexture, v_uv + vec2(-t.x, t.y));
    sum += texture(_uTexture, v_uv + vec2(t.x, t.y));
    fragColor = vec4(sum.rgb * 0.25, 1.0);
}
)";

// The same four diagonal taps as the blur, averaged and then scaled by the glow strength: four
// taps of 0.8 at an intensity of 0.5 give 3.2 * 0.25 * 0.5 = 0.4. Alpha stays 1 whatever the
// intensity, so only the colour carries the strength, and an intensity of 0 gives plain black.
const char* const kBloomFinalBody = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform sampler2D _uTexture;
uniform float _texelSize_x;
uniform float _texelSize_y;
uniform float _intensity;
void main() {
    vec2 t = vec2(_texelSize_x, _texelSize_y);
    vec4 sum = texture(_uTexture, v_uv + vec2(-t.x, -t.y));
    sum += texture(_uTexture, v_uv + vec2(t.x, -t.y));
    sum += texture(_uTexture, v_uv + vec2(-t.x, t.y));
    sum += texture(_uTexture, v_uv + vec2(t.x, t.y));
    fragColor = vec4(sum.rgb * 0.25 * _intensity, 1.0);
}
)";

}  // namespace

// Finds a fragment shader's text by its program name. The text has no #version line, and GLSL
// wants that line before everything else, so it has to be put in front of what is returned here,
// defines included.
std::string DisplaySource(const std::string& name) {
    if (name == FluidShaders::kColor) return kColorBody;
    if (name == FluidShaders::kBackground) return kBackgroundBody;
    // Without defines both optional blocks drop out and only the exposure is applied: a peak of
    // 0.1 comes out near 0.21 and a peak of 1.0 near 0.91.
    if (name == FluidShaders::kDisplay) return kDisplayBody;
    // The define has to come before the body, because the preprocessor reads downwards and the
    // first #ifdef already decides which uniforms are declared. This variant samples _Bloom and
    // _Dithering, so a pass using it has to set both textures and the two dither scales.
    if (name == FluidShaders::kDisplayBloom) return std::string("#define BLOOM\n") + kDisplayBody;
    // This variant needs the texel size to reach the neighbouring texels. Where the dye is even,
    // the normal is (0, 0, 1) and the division by light.z makes the diffuse term exactly 1, so
    // flat areas are not darkened.
    if (name == FluidShaders::kDisplayShading) return std::string("#define SHADING\n") + kDisplayBody;
    // With both defines the relief is worked out first and the glow added after it, so the halo
    // itself is not shaded.
    if (name == FluidShaders::kDisplayBloomShading)
        return std::string("#define BLOOM\n#define SHADING\n") + kDisplayBody;
    // Well above the knee only the excess counts: at a threshold of 0.6, a brightness of 1.0 keeps
    // 0.4 of its colour. The small floor in the divisor keeps black from dividing by zero.
    if (name == FluidShaders::kBloomPrefilter) return kBloomPrefilterBody;
    // The tap distance comes from uniforms, so they must be set again whenever the source texture
    // changes size.
    if (name == FluidShaders::kBloomBlur) return kBloomBlurBody;
    if (name == FluidShaders::kBloomFinal) return kBloomFinalBody;
    // An unknown name gives an empty string, not an error.
    return {};
}

}  // namespace GameAdd_Fluid::FluidShaders
