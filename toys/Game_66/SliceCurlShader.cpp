/*
 * Provides the material that rolls a slice away from the blade. Vertices above a bend height are
 * wound round a cylinder of _CurlRadius beside the plane x = _CurlX, and the lit shader's own
 * fragment stage colours the result. With radius 1.6, a point on the plane 0.8 above the bend
 * turns by 0.5 radians and lands about 0.20 out and 0.77 up. CurlMaterial registers both shader
 * variants on first use, then fills in the shape.
 */
#include "toys/Game_66/SliceCurlShader.h"

#include <string>

#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace Game_66 {

namespace {

// The lit shader's vertex stage with the curl between the world position and the projection.
const char* kCurlVertex = R"(
layout(location = 0) in vec3 in_Position;
layout(location = 1) in vec3 in_Normal;
layout(location = 3) in vec2 in_UV;
layout(location = 5) in vec4 in_Color;
uniform mat4 tb_ObjectToWorld;
uniform mat3 tb_NormalMatrix;
uniform mat4 tb_MatrixVP;
uniform vec4 _MainTex_ST;
uniform float _PointY;
uniform float _CurlTop;
uniform float _CurlDrop;
uniform float _CurlRadius;
uniform float _CurlX;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = tb_ObjectToWorld * vec4(in_Position, 1.0);
    vec3 n = tb_NormalMatrix * in_Normal;
#ifdef CURL_LOCAL
    float bendLocal = _PointY;
#else
    float bendLocal = _CurlTop - _CurlDrop * (0.1 - _PointY) / 0.2;
#endif
    float bend = (tb_ObjectToWorld * vec4(in_Position.x, bendLocal, in_Position.z, 1.0)).y;
    float h = world.y - bend;
    if (h > 0.0 && _CurlRadius > 0.0) {
        // Along the roll for up to two thirds of a turn, then straight on from where it ends.
        float theta = min(h / _CurlRadius, 4.2);
        float rest = h - theta * _CurlRadius;
        float r = max(_CurlRadius - max(world.x - _CurlX, 0.0), 0.0);
        float c = cos(theta), s = sin(theta);
        world.x = _CurlX + _CurlRadius - r * c + rest * s;
        world.y = bend + r * s + rest * c;
        n = vec3(n.x * c + n.y * s, -n.x * s + n.y * c, n.z);
    }
    v_world = world.xyz;
    v_normal = n;
    v_uv = in_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = in_Color;
    gl_Position = tb_MatrixVP * world;
}
)";

}  // namespace

void RegisterSliceCurlShaders() {
    // The registry is the process's, like the built-in shaders.
    static bool registered = false;
    if (registered) return;
    // Set before the lookup, so the work is tried once per process; without a Standard shader
    // neither variant is registered.
    registered = true;
    const std::shared_ptr<tb::Shader> lit = tb::Shader::Find("Standard");
    if (!lit) return;
    tb::Shader::Options options;
    // Queue, render state and defaults are copied from the lit shader so that curled things draw
    // in the same way as lit ones.
    options.renderQueue = lit->RenderQueue();
    options.state = lit->GetPass(0).state;
    options.defaults = lit->Defaults();
    // A _PointY of 0.1 puts the bend at _CurlTop and -0.1 puts it _CurlDrop lower; with 4 and 4,
    // zero gives a height of 2.
    options.defaults.Set(tb::Shader::PropertyToID("_PointY"), 0.1f);
    options.defaults.Set(tb::Shader::PropertyToID("_CurlRadius"), 0.4f);
    const std::string& fragment = lit->GetPass(0).fragmentSource;
    tb::Shader::Register("Slicing/Curl", kCurlVertex, fragment, options);
    // The local variant reads _PointY as a height in the object's own space, so this huge default
    // lies above every vertex and nothing bends.
    options.defaults.Set(tb::Shader::PropertyToID("_PointY"), 1.0e6f);
    tb::Shader::Register("Slicing/CurlLocal", std::string("#define CURL_LOCAL 1\n") + kCurlVertex, fragment,
                         options);
}

std::shared_ptr<tb::Material> CurlMaterial(std::shared_ptr<tb::Texture> texture, const CurlShape& shape) {
    // Must come before Create, which asks for the shaders by name.
    RegisterSliceCurlShaders();
    auto m = tb::Material::Create(shape.local ? "Slicing/CurlLocal" : "Slicing/Curl");
    m->SetTexture("_MainTex", std::move(texture));
    m->SetFloat("_Glossiness", 0.25f);
    m->SetFloat("_Specular", 0.12f);
    m->SetColor("_RimColor", tb::Color(1, 1, 1, 0.08f));
    // Top and drop matter to the plain variant only; the local one bends at _PointY itself.
    m->SetFloat("_CurlTop", shape.top);
    m->SetFloat("_CurlDrop", shape.drop);
    m->SetFloat("_CurlRadius", shape.radius);
    // Both rooms cut in the world plane x = 0, so the roll starts there.
    m->SetFloat("_CurlX", 0.0f);
    return m;
}

}  // namespace Game_66
