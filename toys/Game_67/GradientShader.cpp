#include "toys/Game_67/GradientShader.h"

#include "platform/math/Color.h"
#include "platform/render/Shader.h"

namespace Game_67 {

namespace {

// Eased, so the middle of the screen holds the colour rather than a grey half-way blend.
const char* kFragment = R"(
in vec2 v_uv;
uniform vec4 _Color;
uniform vec4 _Color2;
out vec4 fragColor;
void main() {
    float t = smoothstep(0.0, 1.0, v_uv.y);
    fragColor = mix(_Color2, _Color, t);
}
)";

}  // namespace

void RegisterGradientShader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    tb::Shader::Options options;
    options.defaults.Set(tb::Shader::PropertyToID("_Color"), tb::Color::white());
    options.defaults.Set(tb::Shader::PropertyToID("_Color2"), tb::Color(0.5f, 0.5f, 0.5f, 1.0f));
    tb::Shader::Register(kGradientShader, tb::Shader::MeshUvVertexSource(), kFragment, options);
}

}  // namespace Game_67
