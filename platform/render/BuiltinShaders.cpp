/*
 * Keeps the GLSL sources of the built-in materials as string constants and registers them with
 * Shader under the names that materials look up. A registration joins a vertex source, a fragment
 * source and an Options value holding property defaults, queue and blend state; several names
 * share sources and differ only in options or in a #define put in front. A property a fragment or
 * vertex source divides by, scales by or multiplies with gets a default here, so a material that
 * sets nothing still draws sensibly. Names starting with tb_ are uniforms without a default in
 * these options, so the renderer has to supply them before a draw.
 */
#include "platform/render/BuiltinShaders.h"

#include <string>

#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace tb {

namespace {

// Defaults are keyed by the integer id of a property, so a name here must match the uniform's
// spelling in the GLSL exactly.
int Id(const char* name) {
    return Shader::PropertyToID(name);
}

// Shared by the lit shaders, opaque, decal and transparent. With TB_INSTANCED the object matrix is
// a per-instance attribute; a mat4 takes four locations, so 6 to 9 are occupied and no other
// attribute may use them. The normal matrix is then the inverse transpose worked out per vertex,
// which keeps normals perpendicular to the surface under uneven scale. The decal UV bypasses
// _MainTex_ST, so tiling the main texture does not move the painted detail. The source has no
// #version line, which GLSL wants first, and that is why defines can be prepended.
const char* kLitVertex = R"(
layout(location = 0) in vec3 in_Position;
layout(location = 1) in vec3 in_Normal;
layout(location = 3) in vec2 in_UV;
layout(location = 5) in vec4 in_Color;
#ifdef TB_INSTANCED
layout(location = 6) in mat4 in_ObjectToWorld;
#define tb_ObjectToWorld in_ObjectToWorld
#define tb_NormalMatrix transpose(inverse(mat3(in_ObjectToWorld)))
#else
uniform mat4 tb_ObjectToWorld;
uniform mat3 tb_NormalMatrix;
#endif
uniform mat4 tb_MatrixVP;
uniform vec4 _MainTex_ST;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
#ifdef TB_DECAL
out vec2 v_decalUv;
#endif
void main() {
    vec4 world = tb_ObjectToWorld * vec4(in_Position, 1.0);
    v_world = world.xyz;
    v_normal = tb_NormalMatrix * in_Normal;
    v_uv = in_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = in_Color;
#ifdef TB_DECAL
    v_decalUv = in_UV;
#endif
    gl_Position = tb_MatrixVP * world;
}
)";

// Soft, friendly shading for toys: lighting in linear space with wrapped diffuse (no harsh
// terminator), a hemisphere ambient, normalised Blinn highlights and a rim that lifts silhouettes.
const char* kLitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
#ifdef TB_DECAL
in vec2 v_decalUv;
uniform sampler2D _DecalTex;
#endif
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _Glossiness;
uniform float _Specular;
uniform float _Wrap;
uniform float _VertexColor;
uniform vec3 tb_CameraPos;
uniform vec3 tb_LightDir;
uniform vec3 tb_LightColor;
uniform vec3 tb_AmbientSky;
uniform vec3 tb_AmbientGround;
uniform vec4 tb_FogColor;
uniform vec4 tb_FogParams;
uniform highp sampler2DShadow tb_ShadowMap;
uniform mat4 tb_WorldToShadow;
uniform vec4 tb_ShadowParams;
out vec4 fragColor;
vec3 toLinear(vec3 c) { return c * c; }
// How much of the light reaches this point: 3 × 3 filtered taps of the shadow map, 1 outside it.
float lightVisibility(vec3 n, vec3 l) {
    if (tb_ShadowParams.x <= 0.0) return 1.0;
    // Pushing the sample point along the normal keeps surfaces from shadowing themselves.
    vec3 p = v_world + n * (0.02 + 0.03 * (1.0 - abs(dot(n, l))));
    vec4 s = tb_WorldToShadow * vec4(p, 1.0);
    vec3 c = s.xyz / s.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            sum += texture(tb_ShadowMap, vec3(c.xy + vec2(float(x), float(y)) * tb_ShadowParams.z * 1.25, c.z - tb_ShadowParams.y));
        }
    }
    return mix(1.0, sum / 9.0, tb_ShadowParams.x);
}
void main() {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(tb_CameraPos - v_world);
    vec3 l = normalize(tb_LightDir);
    vec4 base = _Color * texture(_MainTex, v_uv) * mix(vec4(1.0), v_color, _VertexColor);
#ifdef TB_DECAL
    vec4 decal = texture(_DecalTex, v_decalUv);
    base.rgb = mix(base.rgb, decal.rgb, decal.a);
#endif
    vec3 albedo = toLinear(base.rgb);
    float ndl = dot(n, l);
    float diffuse = clamp((ndl + _Wrap) / (1.0 + _Wrap), 0.0, 1.0);
    diffuse *= diffuse * (3.0 - 2.0 * diffuse);
    float visible = lightVisibility(n, l);
    diffuse *= visible;
    vec3 ambient = toLinear(mix(tb_AmbientGround, tb_AmbientSky, n.y * 0.5 + 0.5));
    vec3 light = toLinear(tb_LightColor);
    float shininess = exp2(10.0 * _Glossiness + 1.0);
    vec3 h = normalize(l + v);
    float spec = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.0;
    spec *= _Specular * smoothstep(-0.1, 0.2, ndl) * visible;
    float rim = pow(1.0 - max(dot(n, v), 0.0), _RimPower);
    vec3 color = albedo * (ambient + light * diffuse) + light * spec
               + toLinear(_RimColor.rgb) * _RimColor.a * rim + toLinear(_EmissionColor.rgb);
    // A soft shoulder instead of a hard clip keeps bright pastels from burning out to white.
    color = color / (1.0 + max(color - 0.8, 0.0));
    vec3 outColor = sqrt(max(color, 0.0));
    float fog = tb_FogColor.a * smoothstep(tb_FogParams.x, tb_FogParams.y, length(tb_CameraPos - v_world));
    fragColor = vec4(mix(outColor, tb_FogColor.rgb, fog), base.a);
}
)";

// Shared by the unlit and sprite shaders. tb_UvRect holds two corners, not a corner and a size:
// with (0.25, 0, 0.5, 1) a mesh u of 0.5 becomes 0.375, so a plain quad can show one part of an
// atlas. The rectangle is applied before _MainTex_ST, so tiling and offset act on the atlas
// coordinates. The renderer's colour is folded into the vertex colour here, which spares the
// fragment stage a uniform.
const char* kUnlitVertex = R"(
layout(location = 0) in vec3 in_Position;
layout(location = 3) in vec2 in_UV;
layout(location = 5) in vec4 in_Color;
#ifdef TB_INSTANCED
layout(location = 6) in mat4 in_ObjectToWorld;
#define tb_ObjectToWorld in_ObjectToWorld
#else
uniform mat4 tb_ObjectToWorld;
#endif
uniform mat4 tb_MatrixVP;
uniform vec4 tb_UvRect;
uniform vec4 tb_RendererColor;
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec2 uv = mix(tb_UvRect.xy, tb_UvRect.zw, in_UV);
    v_uv = uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = in_Color * tb_RendererColor;
    gl_Position = tb_MatrixVP * (tb_ObjectToWorld * vec4(in_Position, 1.0));
}
)";

// Multiplies tint, texture and vertex colour, alpha included. There is no fog and no conversion to
// linear space, so a white tint and white vertices give back the texture's own values.
const char* kUnlitFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() {
    fragColor = _Color * texture(_MainTex, v_uv) * v_color;
}
)";

const char* kParticleVertex = R"(
layout(location = 0) in vec3 in_Position;
layout(location = 1) in vec3 in_Normal;
layout(location = 2) in vec4 in_Tangent;
layout(location = 3) in vec2 in_UV;
layout(location = 4) in vec2 in_UV2;
layout(location = 5) in vec4 in_Color;
uniform mat4 tb_ObjectToWorld;
uniform mat4 tb_MatrixV;
uniform mat4 tb_MatrixVP;
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec2 v_corner;
out vec4 v_color;
void main() {
    // Corners grow from the particle's centre along the camera's right and up axes. The tangent
    // carries the corner (-1..1), the normal the stretch along the velocity (zero: a billboard),
    // UV2 the size and rotation.
    vec3 centre = (tb_ObjectToWorld * vec4(in_Position, 1.0)).xyz;
    vec2 corner = in_Tangent.xy;
    vec3 right = vec3(tb_MatrixV[0][0], tb_MatrixV[1][0], tb_MatrixV[2][0]);
    vec3 up = vec3(tb_MatrixV[0][1], tb_MatrixV[1][1], tb_MatrixV[2][1]);
    float size = in_UV2.x;
    vec3 stretch = mat3(tb_ObjectToWorld) * in_Normal;
    vec2 offset;
    if (dot(stretch, stretch) > 1e-12) {
        // Along the velocity as the camera sees it, the head at the particle and the tail behind.
        vec2 s2 = vec2(dot(stretch, right), dot(stretch, up));
        float len = length(s2);
        vec2 axis = len > 1e-6 ? s2 / len : vec2(1.0, 0.0);
        float along = max(len, size);
        vec2 across = vec2(-axis.y, axis.x);
        offset = axis * ((corner.x * 0.5 - 0.5) * along + 0.5 * size) + across * (corner.y * 0.5 * size);
    } else {
        float s = sin(in_UV2.y), c = cos(in_UV2.y);
        offset = vec2(c * corner.x - s * corner.y, s * corner.x + c * corner.y) * (size * 0.5);
    }
    vec3 world = centre + right * offset.x + up * offset.y;
    v_uv = in_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_corner = corner;
    v_color = in_Color;
    gl_Position = tb_MatrixVP * vec4(world, 1.0);
}
)";

// _Round blends between the texture's own alpha (0) and a radial fade (1). The fade leaves alpha
// whole up to a distance of 0.35 from the centre, halves it at 0.675 and reaches zero at 1, so the
// quad's corners, at about 1.41, are clear.
const char* kParticleFragment = R"(
in vec2 v_uv;
in vec2 v_corner;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Round;
out vec4 fragColor;
void main() {
    vec4 c = _Color * texture(_MainTex, v_uv) * v_color;
    // Without a texture a particle is a soft disc.
    float d = length(v_corner);
    c.a *= mix(1.0, 1.0 - smoothstep(0.35, 1.0, d), _Round);
    fragColor = c;
}
)";

// UI vertices use a layout of their own: a 2D position, UV and colour at locations 0 to 2, unlike
// the mesh shaders above, where 1 is the normal. There is no object matrix, so positions must
// already be in the space tb_MatrixVP expects.
const char* kUiVertex = R"(
layout(location = 0) in vec2 in_Position;
layout(location = 1) in vec2 in_UV;
layout(location = 2) in vec4 in_Color;
uniform mat4 tb_MatrixVP;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = in_UV;
    v_color = in_Color;
    gl_Position = tb_MatrixVP * vec4(in_Position, 0.0, 1.0);
}
)";

// Tint comes from the vertices alone; there is no _Color uniform, so elements of different colours
// can share one draw.
const char* kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color;
}
)";

const char* kSdfFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float _SdfSoftness;
out vec4 fragColor;
void main() {
    float d = texture(_MainTex, v_uv).a;
    float s = max(_SdfSoftness, 0.7 * fwidth(d));
    fragColor = vec4(v_color.rgb, v_color.a * smoothstep(0.5 - s, 0.5 + s, d));
}
)";

// Has only a fragment stage, so the vertex stage it is linked with must output a vec2 named v_uv.
const char* kBlitCopy = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv);
}
)";

// Returns a fresh value per call, so a caller can alter its copy without touching the other lit
// shaders.
Shader::Options LitOptions() {
    Shader::Options o;
    o.defaults.Set(Id("_Color"), Color::white());
    // Scale in xy, offset in zw. The scale has to be 1 here: at 0 the whole mesh would read a
    // single point of the texture.
    o.defaults.Set(Id("_MainTex_ST"), Vector4(1, 1, 0, 0));
    // The highlight exponent is 2^(10g + 1), so 0.5 gives 2^6 = 64; one step of 0.1 doubles it.
    o.defaults.Set(Id("_Glossiness"), 0.5f);
    o.defaults.Set(Id("_Specular"), 0.35f);
    // Light reaches past the terminator: at 0.5 a surface edge-on to the light gets (0 + 0.5) /
    // 1.5 = 0.33 before smoothing, and darkness starts where the cosine is -0.5.
    o.defaults.Set(Id("_Wrap"), 0.5f);
    // Alpha is the rim's strength, not an opacity; 0 turns the rim off.
    o.defaults.Set(Id("_RimColor"), Color(1, 1, 1, 0.25f));
    o.defaults.Set(Id("_RimPower"), 3.0f);
    o.defaults.Set(Id("_EmissionColor"), Color::black());
    // 1 multiplies the surface by the mesh's vertex colours, 0 ignores them.
    o.defaults.Set(Id("_VertexColor"), 1.0f);
    o.instancing = true;
    return o;
}

// Ordinary alpha blending: alpha 0.25 gives a quarter of the new colour and three quarters of what
// is there. Depth is not written, so a blended surface does not hide one drawn after it; the
// result therefore depends on draw order. Instancing is left at its default.
Shader::Options TransparentOptions(int queue, CullMode cull) {
    Shader::Options o;
    o.renderQueue = queue;
    o.state.srcBlend = BlendFactor::SrcAlpha;
    o.state.dstBlend = BlendFactor::OneMinusSrcAlpha;
    o.state.zWrite = false;
    o.state.cull = cull;
    o.defaults.Set(Id("_Color"), Color::white());
    o.defaults.Set(Id("_MainTex_ST"), Vector4(1, 1, 0, 0));
    return o;
}

}  // namespace

void RegisterBuiltinShaders() {
    // "Standard" and "Lit" are the same shader under two names, so a change for one has to be made
    // for both.
    Shader::Register("Standard", kLitVertex, kLitFragment, LitOptions());
    Shader::Register("Lit", kLitVertex, kLitFragment, LitOptions());
    {
        // Lit, with lines and faces painted over the surface from a texture of their own
        // (`_DecalTex`, by its alpha, at the mesh's own UVs): a toy's painted detail then takes the
        // texture's mip chain instead of vertex colours, which break into steps along the
        // triangles wherever a line is narrower than the vertex spacing. Unset, it paints nothing.
        Shader::Options o = LitOptions();
        // Static, so repeated calls reuse one texture. Its alpha weights the decal in the
        // fragment's mix, and at zero the base colour passes unchanged.
        static const std::shared_ptr<Texture2D> clear = Texture2D::Create(1, 1);
        o.defaults.Set(Id("_DecalTex"), std::shared_ptr<Texture>(clear));
        // Both stages need the define, since v_decalUv must be written by one and read by the
        // other. A std::string on the left also makes the joins below legal, as two char pointers
        // cannot be added.
        const std::string decal = "#define TB_DECAL 1\n";
        Shader::Register("Standard/Decal", decal + kLitVertex, decal + kLitFragment, o);
    }
    {
        Shader::Options o;
        o.defaults.Set(Id("_Color"), Color::white());
        o.defaults.Set(Id("_MainTex_ST"), Vector4(1, 1, 0, 0));
        o.instancing = true;
        Shader::Register("Unlit", kUnlitVertex, kUnlitFragment, o);
    }
    {
        // Lit, with alpha blending: glass, bubbles, fading pieces.
        Shader::Options o = LitOptions();
        // Overrides what LitOptions switched on. Blending scales the finished colour by alpha,
        // highlights and rim included, so a piece at alpha 0.2 keeps a fifth of its shine.
        o.instancing = false;
        o.renderQueue = RenderQueue::Transparent;
        o.state.srcBlend = BlendFactor::SrcAlpha;
        o.state.dstBlend = BlendFactor::OneMinusSrcAlpha;
        o.state.zWrite = false;
        Shader::Register("Transparent", kLitVertex, kLitFragment, o);
    }
    Shader::Register("Unlit/Transparent", kUnlitVertex, kUnlitFragment,
                     TransparentOptions(RenderQueue::Transparent, CullMode::Back));
    // Differs from "Unlit/Transparent" only in culling: both sides are drawn, so a sprite mirrored
    // by a negative scale, which reverses its winding, stays visible.
    Shader::Register("Sprite", kUnlitVertex, kUnlitFragment,
                     TransparentOptions(RenderQueue::Transparent, CullMode::Off));
    {
        Shader::Options o = TransparentOptions(RenderQueue::Transparent, CullMode::Off);
        // Particles are soft discs unless told otherwise; a material whose texture should reach
        // the quad's corners has to set this to 0.
        o.defaults.Set(Id("_Round"), 1.0f);
        Shader::Register("Particles", kParticleVertex, kParticleFragment, o);
    }
    {
        Shader::Options o = TransparentOptions(RenderQueue::Overlay, CullMode::Off);
        // Without the depth test UI covers the scene whatever its depth, and overlapping elements
        // stack purely in draw order.
        o.state.zTest = false;
        Shader::Register("UI/Default", kUiVertex, kUiFragment, o);
        // Read by the SDF fragment only. At 0 the edge width follows fwidth alone, about 1.4
        // pixels from clear to solid.
        o.defaults.Set(Id("_SdfSoftness"), 0.0f);
        Shader::Register("UI/SDF", kUiVertex, kSdfFragment, o);
    }
    Shader::RegisterBlit("Blit/Copy", kBlitCopy);
}

}  // namespace tb
