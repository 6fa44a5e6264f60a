// The simulation passes. Velocity is in grid cells per second, the grid spacing is one cell, and
// every pass samples its neighbours one "_texelSize" apart.
#include <string>

#include "toys/GameAdd_Fluid/FluidShaders.h"

namespace GameAdd_Fluid::FluidShaders {

namespace {

const char* const kCommon = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform float _texelSize_x;
uniform float _texelSize_y;

vec2 Texel() { return vec2(_texelSize_x, _texelSize_y); }

// The stencil passes read fields the size of their target at texel centres, where filtering only
// blends a texel with itself: they fetch whole texels. Past the edge they read the edge texel, as
// clamped sampling does.
ivec2 Cell() { return ivec2(gl_FragCoord.xy); }
vec4 At(sampler2D field, ivec2 cell) {
    return texelFetch(field, clamp(cell, ivec2(0), textureSize(field, 0) - 1), 0);
}
vec4 Here(sampler2D field) { return texelFetch(field, Cell(), 0); }

// The four cells one texel away from this one.
struct Around {
    vec4 l, r, t, b;
};
Around Neighbours(sampler2D field) {
    ivec2 c = Cell();
    return Around(At(field, c - ivec2(1, 0)), At(field, c + ivec2(1, 0)), At(field, c + ivec2(0, 1)),
                  At(field, c - ivec2(0, 1)));
}

// Values enter the fields here (the splat, the advection that carries every field on, the fade of
// the pressure that persists between steps), so that one bad value (a NaN from a driver, an
// overflow) is cleared within a step instead of spreading for ever; the passes in between compute
// from finite fields.
vec4 Finite(vec4 v) {
    v = mix(v, vec4(0.0), isnan(v));
    return clamp(v, vec4(-60000.0), vec4(60000.0));
}
)";

const char* const kClearBody = R"(
uniform sampler2D _uTexture;
uniform float _value;
// Also copies a field into a target of another size (a resize), hence the filtered read.
void main() { fragColor = Finite(_value * texture(_uTexture, v_uv)); }
)";

// Adds a Gaussian blob of "_color" centred on "_point"; x distances are scaled by the aspect ratio
// so the blob is round on screen. Alpha 1 makes premultiplied blending replace the target.
const char* const kSplatBody = R"(
uniform sampler2D _Target;
uniform float _aspectRatio;
uniform vec4 _point;
uniform vec4 _color;
uniform float _radius;
void main() {
    vec2 p = v_uv - _point.xy;
    p.x *= _aspectRatio;
    vec3 splat = exp(-dot(p, p) / max(_radius, 1e-6)) * _color.rgb;
    vec3 base = Here(_Target).rgb;
    fragColor = Finite(vec4(base + splat, 1.0));
}
)";

// Semi-Lagrangian: fetch what the flow carried here over "_dt", then fade it. The velocity is read
// at this cell's centre when it is the field carried (the grid's own size), filtered for the finer
// dye.
const char* const kAdvectionBody = R"(
uniform sampler2D _Velocity;
uniform sampler2D _Source;
uniform float _dt;
uniform float _dissipation;
void main() {
    bool sameGrid = textureSize(_Velocity, 0) == textureSize(_Source, 0);
    vec2 velocity = sameGrid ? Here(_Velocity).xy : texture(_Velocity, v_uv).xy;
    vec2 coord = v_uv - _dt * velocity * Texel();
    fragColor = Finite(_dissipation * texture(_Source, coord));
}
)";

// The same for targets sampled without filtering: the bilinear blend is done here.
const char* const kAdvectionManualBody = R"(
uniform sampler2D _Velocity;
uniform sampler2D _Source;
uniform float _dt;
uniform float _dissipation;
uniform float _dyeTexelSize_x;
uniform float _dyeTexelSize_y;

vec4 Bilerp(sampler2D field, vec2 uv, vec2 size) {
    vec2 st = uv / size - 0.5;
    vec2 cell = floor(st);
    vec2 f = fract(st);
    vec4 a = texture(field, (cell + vec2(0.5, 0.5)) * size);
    vec4 b = texture(field, (cell + vec2(1.5, 0.5)) * size);
    vec4 c = texture(field, (cell + vec2(0.5, 1.5)) * size);
    vec4 d = texture(field, (cell + vec2(1.5, 1.5)) * size);
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

void main() {
    vec2 coord = v_uv - _dt * Bilerp(_Velocity, v_uv, Texel()).xy * Texel();
    fragColor = Finite(_dissipation * Bilerp(_Source, coord, vec2(_dyeTexelSize_x, _dyeTexelSize_y)));
}
)";

// Central differences; past a wall the neighbour mirrors the centre's normal velocity, so no
// fluid flows out of the screen.
const char* const kDivergenceBody = R"(
uniform sampler2D _Velocity;
void main() {
    ivec2 cell = Cell();
    ivec2 last = textureSize(_Velocity, 0) - 1;
    vec2 c = Here(_Velocity).xy;
    float l = cell.x == 0 ? -c.x : texelFetch(_Velocity, cell - ivec2(1, 0), 0).x;
    float r = cell.x == last.x ? -c.x : texelFetch(_Velocity, cell + ivec2(1, 0), 0).x;
    float top = cell.y == last.y ? -c.y : texelFetch(_Velocity, cell + ivec2(0, 1), 0).y;
    float b = cell.y == 0 ? -c.y : texelFetch(_Velocity, cell - ivec2(0, 1), 0).y;
    fragColor = vec4(0.5 * (r - l + top - b), 0.0, 0.0, 1.0);
}
)";

const char* const kCurlBody = R"(
uniform sampler2D _Velocity;
void main() {
    Around v = Neighbours(_Velocity);
    fragColor = vec4(0.5 * ((v.r.y - v.l.y) - (v.t.x - v.b.x)), 0.0, 0.0, 1.0);
}
)";

// Vorticity confinement: push along the gradient of |curl|, turning with the local spin, which
// gives back the small eddies that advection smooths away.
const char* const kVorticityBody = R"(
uniform sampler2D _Velocity;
uniform sampler2D _Curl;
uniform float _curl;
uniform float _dt;
void main() {
    Around w = Neighbours(_Curl);
    float c = Here(_Curl).x;
    vec2 force = 0.5 * vec2(abs(w.t.x) - abs(w.b.x), abs(w.r.x) - abs(w.l.x));
    force /= length(force) + 0.0001;
    force *= _curl * c;
    force.y = -force.y;
    vec2 velocity = Here(_Velocity).xy + force * _dt;
    fragColor = vec4(clamp(velocity, -1000.0, 1000.0), 0.0, 1.0);
}
)";

// One Jacobi iteration of  laplacian(p) = divergence; clamped sampling at the edges gives the
// walls zero pressure gradient.
const char* const kPressureBody = R"(
uniform sampler2D _Pressure;
uniform sampler2D _Divergence;
void main() {
    Around p = Neighbours(_Pressure);
    float divergence = Here(_Divergence).x;
    fragColor = vec4(0.25 * (p.l.x + p.r.x + p.b.x + p.t.x - divergence), 0.0, 0.0, 1.0);
}
)";

const char* const kGradientSubtractBody = R"(
uniform sampler2D _Pressure;
uniform sampler2D _Velocity;
void main() {
    Around p = Neighbours(_Pressure);
    vec2 velocity = Here(_Velocity).xy - 0.5 * vec2(p.r.x - p.l.x, p.t.x - p.b.x);
    fragColor = vec4(velocity, 0.0, 1.0);
}
)";

}  // namespace

std::string SolverSource(const std::string& name) {
    const char* body = nullptr;
    if (name == FluidShaders::kClear)
        body = kClearBody;
    else if (name == FluidShaders::kSplat)
        body = kSplatBody;
    else if (name == FluidShaders::kAdvection)
        body = kAdvectionBody;
    else if (name == FluidShaders::kAdvectionManualFiltering)
        body = kAdvectionManualBody;
    else if (name == FluidShaders::kDivergence)
        body = kDivergenceBody;
    else if (name == FluidShaders::kCurl)
        body = kCurlBody;
    else if (name == FluidShaders::kVorticity)
        body = kVorticityBody;
    else if (name == FluidShaders::kPressure)
        body = kPressureBody;
    else if (name == FluidShaders::kGradientSubtract)
        body = kGradientSubtractBody;
    return body ? std::string(kCommon) + body : std::string();
}

}  // namespace GameAdd_Fluid::FluidShaders
