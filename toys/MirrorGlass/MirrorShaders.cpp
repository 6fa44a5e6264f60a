/*
 * Holds the mirror's fragment shaders as source strings and registers them by name with default
 * uniform values. The glass is registered with a mesh vertex source, while the black fill and the
 * two ripples are registered as blits. Both ripples come from one template, RippleSource, with the
 * two coordinates swapped. Materials find these shaders by name, so RegisterMirrorShaders has to
 * run before they are looked up.
 */
#include "toys/MirrorGlass/MirrorShaders.h"

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/Shader.h"

namespace MirrorGlass {

namespace {

// Silvered glass: the reflection, a touch darker and cooler than the room, as a mirror is.
const char* kGlassFragment = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(_MainTex, v_uv).rgb * _Color.rgb, 1.0);
}
)";

// Reads no texture: the whole output, alpha included, is _Color.
const char* kBlack = R"(
in vec2 v_uv;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    fragColor = _Color;
}
)";

// The fun-house ripple: `axis` is pushed along by a sine of the other coordinate.
std::string RippleSource(char axis, char along) {
    // For ('y', 'x') the spliced line moves uv.y by a sine of uv.x. FoldIn then mirrors what went
    // over the edge: 1.1 reads at 0.9 and -0.05 at 0.05.
    return std::string(R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform float _Amplitude;
uniform float _Frequency;
uniform float _Phase;
out vec4 fragColor;
// A wave that pushes a sample past the picture's edge reads the picture folded back there: a
// clamped read repeats the edge row (the frame's lip the glass reflects) as a row of teeth.
vec2 FoldIn(vec2 uv) {
    return clamp(1.0 - abs(1.0 - abs(uv)), 0.0, 1.0);
}
void main() {
    vec2 uv = v_uv;
    uv.)") +
           axis + " += _Amplitude * sin(6.28318530718 * _Frequency * (uv." + along + R"( - _Phase));
    fragColor = texture(_MainTex, FoldIn(uv));
}
)";
}

}  // namespace

void RegisterMirrorShaders() {
    // A function-local static runs its initialiser once, so later calls register nothing again.
    static const bool registered = [] {
        const int color = tb::Shader::PropertyToID("_Color");
        tb::Shader::Options glass;
        glass.defaults.Set(color, tb::Color(0.93f, 0.95f, 0.98f));
        tb::Shader::Register("Mirror/MirrorShader", tb::Shader::MeshUvVertexSource(), kGlassFragment, glass);
        tb::Shader::Options black;
        black.defaults.Set(color, tb::Color(0.03f, 0.03f, 0.05f));
        tb::Shader::RegisterBlit("Mirror/Black", kBlack, black);
        // Horizontal names the direction the wave runs in; the picture itself is pushed up and
        // down.
        for (const auto& [name, source] : {std::pair{"Custom/SinEffectHorizontal", RippleSource('y', 'x')},
                                           std::pair{"Custom/SinEffectVertical", RippleSource('x', 'y')}}) {
            tb::Shader::Options o;
            // With zero amplitude the pass returns the picture unchanged until a caller sets the
            // uniforms.
            o.defaults.Set(tb::Shader::PropertyToID("_Amplitude"), 0.0f);
            o.defaults.Set(tb::Shader::PropertyToID("_Frequency"), 0.0f);
            o.defaults.Set(tb::Shader::PropertyToID("_Phase"), 0.0f);
            tb::Shader::RegisterBlit(name, source, o);
        }
        return true;
    }();
    (void)registered;
}

}  // namespace MirrorGlass
