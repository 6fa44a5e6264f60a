/*
 * Runs a grid fluid as a chain of full-target shader passes and draws its dye. InitProgram and
 * InitFramebuffers must both have run before steps, splats and drawing have an effect; IsReady
 * guards them. Pointer input or RandomSplat becomes a Splat into velocity and dye, Simulate splits
 * a frame into Steps that move both, and Render composes backdrop, dye and bloom. Velocity, dye
 * and pressure live in buffer pairs: a pass reads readfbo and writes writefbo, then Swap makes the
 * result current. Pass picks up blendOption, which keeps its last value between calls.
 */
#include "toys/GameAdd_Fluid/FluidSolver.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Shader.h"
#include "toys/GameAdd_Fluid/FluidShaders.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"

namespace GameAdd_Fluid {

namespace {

// Property ids interned once, so a frame's passes never hash a name.
struct Ids {
    int texelX = tb::Shader::PropertyToID("_texelSize_x");
    int texelY = tb::Shader::PropertyToID("_texelSize_y");
    int dyeTexelX = tb::Shader::PropertyToID("_dyeTexelSize_x");
    int dyeTexelY = tb::Shader::PropertyToID("_dyeTexelSize_y");
    int velocity = tb::Shader::PropertyToID("_Velocity");
    // Two ids that differ only in case: _Curl is the texture the curl pass wrote, _curl the
    // strength taken from CURL.
    int curlTex = tb::Shader::PropertyToID("_Curl");
    int curl = tb::Shader::PropertyToID("_curl");
    int dt = tb::Shader::PropertyToID("_dt");
    int uTexture = tb::Shader::PropertyToID("_uTexture");
    int value = tb::Shader::PropertyToID("_value");
    int divergence = tb::Shader::PropertyToID("_Divergence");
    int pressure = tb::Shader::PropertyToID("_Pressure");
    int source = tb::Shader::PropertyToID("_Source");
    int dissipation = tb::Shader::PropertyToID("_dissipation");
    int target = tb::Shader::PropertyToID("_Target");
    int aspectRatio = tb::Shader::PropertyToID("_aspectRatio");
    int point = tb::Shader::PropertyToID("_point");
    int color = tb::Shader::PropertyToID("_color");
    int radius = tb::Shader::PropertyToID("_radius");
    int bloom = tb::Shader::PropertyToID("_Bloom");
    int curveX = tb::Shader::PropertyToID("_curve_x");
    int curveY = tb::Shader::PropertyToID("_curve_y");
    int curveZ = tb::Shader::PropertyToID("_curve_z");
    int threshold = tb::Shader::PropertyToID("_threshold");
    int intensity = tb::Shader::PropertyToID("_intensity");
};

// Built on the first call rather than during static initialisation, then reused.
const Ids& Id() {
    static const Ids ids;
    return ids;
}

// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
int HalfToEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Stores the size of one cell in 0..1 texture coordinates, so 256 cells give 1/256. Neither w nor
// h may be 0.
void SetTexel(FluidProgram& program, int xId, int yId, int w, int h) {
    program.SetFloat(xId, 1.0f / static_cast<float>(w));
    program.SetFloat(yId, 1.0f / static_cast<float>(h));
}

}  // namespace

// No buffers are made here: their size comes from DrawingTargetSize, which is pure virtual and has
// no override to reach while the base class is being constructed.
FluidSolver::FluidSolver(float splatRadius, bool logSizes) : splat_radius(splatRadius), logSizes_(logSizes) {}

FluidSolver::~FluidSolver() = default;

FluidSize FluidSolver::GetResolution(int width, int height, float resolution) {
    if (width <= 0 || height <= 0) return {};
    double aspect = static_cast<double>(width) / height;
    // Folds portrait into landscape so the aspect is at least 1: 1920 x 1080 and 1080 x 1920 both
    // give about 1.778, and at resolution 256 a long side of 455. Only the choice of return below
    // tells them apart; a square takes the second one, with equal sides.
    if (aspect < 1.0) aspect = 1.0 / aspect;
    const int longSide = HalfToEven(aspect * resolution);
    const int shortSide = HalfToEven(resolution);
    if (height < width) return {longSide, shortSide};
    return {shortSide, longSide};
}

FluidSize FluidSolver::GetResolution(float resolution) const {
    // Reads the stored screen size, so InitFramebuffers has to assign screen_w and screen_h before
    // it calls this.
    return GetResolution(static_cast<int>(screen_w), static_cast<int>(screen_h), resolution);
}

std::shared_ptr<tb::RenderTexture> FluidSolver::CreateFBO(int w, int h, tb::Texture::Format format) const {
    auto texture = tb::RenderTexture::Create(w, h, 0, format);
    texture->SetFilter(supportLinearFiltering ? tb::Texture::Filter::Bilinear : tb::Texture::Filter::Point);
    texture->SetWrap(tb::Texture::Wrap::Clamp);
    return texture;
}

DoubleFBO FluidSolver::CreateDoubleFBO(int w, int h, tb::Texture::Format format) const {
    return DoubleFBO(CreateFBO(w, h, format), CreateFBO(w, h, format));
}

// Keeps the old picture by drawing it through the clear program, with a value of 1, into a texture
// of the new size. Without a target, or before InitProgram has made the clear program, the new
// texture is returned with nothing drawn into it.
std::shared_ptr<tb::RenderTexture> FluidSolver::ResizeFBO(const std::shared_ptr<tb::RenderTexture>& target,
                                                          int w, int h, tb::Texture::Format format) {
    auto fresh = CreateFBO(w, h, format);
    if (target && clearProgram) {
        clearProgram->SetTexture(Id().uTexture, target);
        clearProgram->SetFloat(Id().value, 1.0f);
        clearProgram->Blit(fresh, fresh, BlendOption::Disable);
    }
    return fresh;
}

DoubleFBO FluidSolver::ResizeDoubleFBO(const DoubleFBO& target, int w, int h, tb::Texture::Format format) {
    // Only the read side holds the current state, so only it is carried over; the write side is
    // just the next pass's output.
    return DoubleFBO(ResizeFBO(target.readfbo, w, h, format), CreateFBO(w, h, format));
}

void FluidSolver::InitFramebuffers() {
    const auto [w, h] = DrawingTargetSize();
    if (w <= 0 || h <= 0) {
        tb::LogWarning("Fluid: the drawing target is ", w, " x ", h, " pixels; the fluid stays idle");
        return;
    }
    screen_w = static_cast<float>(w);
    screen_h = static_cast<float>(h);
    const FluidSize sim = GetResolution(sim_resolution);
    const FluidSize dye = GetResolution(dye_resolution);
    simWidth = sim.width;
    simHeight = sim.height;
    dyeWidth = dye.width;
    dyeHeight = dye.height;
    if (logSizes_) {
        tb::LogInfo("simWidth:", simWidth, "  simHeight:", simHeight, "  dyeWidth:", dyeWidth,
                    "  dyeHeight:", dyeHeight);
    }
    auto pair = [&](DoubleFBO& fbo, int fw, int fh, tb::Texture::Format format) {
        fbo = fbo.Exists() ? ResizeDoubleFBO(fbo, fw, fh, format) : CreateDoubleFBO(fw, fh, format);
    };
    pair(density_dfbo, dyeWidth, dyeHeight, format_rgba);
    pair(velocity_dfbo, simWidth, simHeight, format_rg);
    // Single textures, made anew: Step rewrites curl and divergence from the velocity before it
    // reads them, so nothing in them needs to survive a resize.
    divergence_fbo = CreateFBO(simWidth, simHeight, format_r);
    curl_fbo = CreateFBO(simWidth, simHeight, format_r);
    pair(pressure_dfbo, simWidth, simHeight, format_r);
    InitBloomFramebuffers(dyeWidth, dyeHeight);
}

void FluidSolver::InitBloomFramebuffers(int w, int h) {
    bloom_fbo = CreateFBO(w, h, format_rgba);
    bloomFramebuffers.clear();
    for (int i = 1; i <= BLOOM_ITERATIONS; ++i) {
        // Each level halves the dye size: 910 x 512 gives 455 x 256, then 227 x 128, down to 3 x 2
        // at i = 8. The loop stops before either side falls to 1, so a small dye buffer gets fewer
        // levels.
        const int lw = w >> i, lh = h >> i;
        if (lw <= 1 || lh <= 1) break;
        bloomFramebuffers.push_back(CreateFBO(lw, lh, format_rgba));
    }
}

void FluidSolver::InitProgram(ShaderBuildinHelper* helper) {
    shaderBuildinHelper = helper;
    if (!helper) {
        tb::LogWarning("ShaderBuildinHelper is null");
        return;
    }
    auto make = [helper](const char* name) {
        return std::make_unique<FluidProgram>(helper->GetShaderByName(name));
    };
    clearProgram = make(FluidShaders::kClear);
    colorProgram = make(FluidShaders::kColor);
    backgroundProgram = make(FluidShaders::kBackground);
    displayProgram = make(FluidShaders::kDisplay);
    displayBloomProgram = make(FluidShaders::kDisplayBloom);
    displayShadingProgram = make(FluidShaders::kDisplayShading);
    displayBloomShadingProgram = make(FluidShaders::kDisplayBloomShading);
    bloomPrefilterProgram = make(FluidShaders::kBloomPrefilter);
    bloomBlurProgram = make(FluidShaders::kBloomBlur);
    bloomFinalProgram = make(FluidShaders::kBloomFinal);
    splatProgram = make(FluidShaders::kSplat);
    // The variant is fixed here, while CreateFBO and Step read the flag on each call. After
    // changing supportLinearFiltering, run InitProgram and InitFramebuffers again so that shader,
    // texture filter and texel sizes agree.
    advectionProgram =
        make(supportLinearFiltering ? FluidShaders::kAdvection : FluidShaders::kAdvectionManualFiltering);
    divergenceProgram = make(FluidShaders::kDivergence);
    curlProgram = make(FluidShaders::kCurl);
    vorticityProgram = make(FluidShaders::kVorticity);
    pressureProgram = make(FluidShaders::kPressure);
    gradienSubtractProgram = make(FluidShaders::kGradientSubtract);
}

// Tests the last program InitProgram makes, which implies the earlier ones, and the pressure pair,
// which InitFramebuffers makes after curl and divergence. Moving either out of its place would
// weaken this check. Ready buffers also mean a screen size above zero, which Splat relies on when
// it divides.
bool FluidSolver::IsReady() const {
    return gradienSubtractProgram && density_dfbo.Exists() && velocity_dfbo.Exists() &&
           pressure_dfbo.Exists();
}

// The caller binds the inputs and sets blendOption first, and swaps the pair afterwards if the
// destination was a write side.
void FluidSolver::Pass(FluidProgram& program, const std::shared_ptr<tb::RenderTexture>& destination) {
    program.Blit(destination, destination, blendOption);
}

// The order of passes matters: curl feeds vorticity, the pushed velocity feeds divergence,
// divergence feeds pressure, and subtracting the pressure gradient brings the velocity close to
// divergence-free before it carries anything.
void FluidSolver::Step(float dt) {
    if (!IsReady()) return;
    // NaN fails every comparison, so it lands on 0 here too.
    dt = dt > 0.0f ? std::min(dt, kMaxStepDt) : 0.0f;
    const Ids& id = Id();
    // Render leaves a blending mode behind, whereas these passes must replace what their
    // destination held.
    blendOption = BlendOption::Disable;

    curlProgram->SetTexture(id.velocity, velocity_dfbo.readfbo);
    SetTexel(*curlProgram, id.texelX, id.texelY, simWidth, simHeight);
    Pass(*curlProgram, curl_fbo);

    SetTexel(*vorticityProgram, id.texelX, id.texelY, simWidth, simHeight);
    vorticityProgram->SetTexture(id.velocity, velocity_dfbo.readfbo);
    vorticityProgram->SetTexture(id.curlTex, curl_fbo);
    vorticityProgram->SetFloat(id.curl, CURL);
    vorticityProgram->SetFloat(id.dt, dt);
    Pass(*vorticityProgram, velocity_dfbo.writefbo);
    velocity_dfbo.Swap();

    SetTexel(*divergenceProgram, id.texelX, id.texelY, simWidth, simHeight);
    divergenceProgram->SetTexture(id.velocity, velocity_dfbo.readfbo);
    Pass(*divergenceProgram, divergence_fbo);

    // The pressure solve starts from the previous step's result, passed through the clear program
    // with PRESSURE_DISSIPATION, instead of from an empty field.
    clearProgram->SetTexture(id.uTexture, pressure_dfbo.readfbo);
    clearProgram->SetFloat(id.value, PRESSURE_DISSIPATION);
    Pass(*clearProgram, pressure_dfbo.writefbo);
    pressure_dfbo.Swap();

    SetTexel(*pressureProgram, id.texelX, id.texelY, simWidth, simHeight);
    pressureProgram->SetTexture(id.divergence, divergence_fbo);
    // Each round refines the pressure of the round before, so the read side is bound again after
    // every swap; the divergence stays the same throughout. When the loop ends, readfbo holds the
    // newest pressure.
    for (int i = 0; i < PRESSURE_ITERATIONS; ++i) {
        pressureProgram->SetTexture(id.pressure, pressure_dfbo.readfbo);
        Pass(*pressureProgram, pressure_dfbo.writefbo);
        pressure_dfbo.Swap();
    }

    SetTexel(*gradienSubtractProgram, id.texelX, id.texelY, simWidth, simHeight);
    gradienSubtractProgram->SetTexture(id.pressure, pressure_dfbo.readfbo);
    gradienSubtractProgram->SetTexture(id.velocity, velocity_dfbo.readfbo);
    Pass(*gradienSubtractProgram, velocity_dfbo.writefbo);
    velocity_dfbo.Swap();

    // Velocity is carried along itself first, so one texture is bound both as the field and as the
    // source.
    SetTexel(*advectionProgram, id.texelX, id.texelY, simWidth, simHeight);
    if (!supportLinearFiltering) SetTexel(*advectionProgram, id.dyeTexelX, id.dyeTexelY, simWidth, simHeight);
    advectionProgram->SetTexture(id.velocity, velocity_dfbo.readfbo);
    advectionProgram->SetTexture(id.source, velocity_dfbo.readfbo);
    advectionProgram->SetFloat(id.dt, dt);
    advectionProgram->SetFloat(id.dissipation, VELOCITY_DISSIPATION);
    Pass(*advectionProgram, velocity_dfbo.writefbo);
    velocity_dfbo.Swap();

    // The source is now the dye, so the manual-filtering shader needs the dye's texel size.
    // _texelSize still describes the velocity grid, and it and _dt keep their values from the pass
    // above.
    if (!supportLinearFiltering) SetTexel(*advectionProgram, id.dyeTexelX, id.dyeTexelY, dyeWidth, dyeHeight);
    advectionProgram->SetTexture(id.velocity, velocity_dfbo.readfbo);
    advectionProgram->SetTexture(id.source, density_dfbo.readfbo);
    advectionProgram->SetFloat(id.dissipation, DENSITY_DISSIPATION);
    Pass(*advectionProgram, density_dfbo.writefbo);
    density_dfbo.Swap();
}

int FluidSolver::Simulate(float frameTime) {
    if (!IsReady()) return 0;
    // NaN fails every comparison, so it lands on 0 here too.
    const float t = frameTime > 0.0f ? std::min(frameTime, kMaxSubSteps * kMaxStepDt) : 0.0f;
    // A frame a little over a step's length (a 60 Hz frame measured long) is one step, capped,
    // not two half steps at twice the cost.
    constexpr float kSlack = 0.1f;
    // Examples: 0.017 s is 1.02 step lengths, less the slack 0.92, so 1 step; 0.025 s is 1.5, less
    // the slack 1.4, so 2 steps of 0.0125 s; 0.1 s was cut to 0.05 s above and gives 3. A time of
    // 0 would give 0 steps, which the clamp raises to 1, run with dt 0.
    const int steps = std::clamp(static_cast<int>(std::ceil(t / kMaxStepDt - kSlack)), 1, kMaxSubSteps);
    const float dt = t / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) Step(dt);
    return steps;
}

// Two passes with one program: the first adds the push to the velocity, the second the colour to
// the dye.
void FluidSolver::Splat(const FluidPoint& splat) {
    if (!IsReady()) return;
    const Ids& id = Id();
    splatProgram->SetTexture(id.target, velocity_dfbo.readfbo);
    splatProgram->SetFloat(id.aspectRatio, screen_w / screen_h);
    // Pixels become 0..1 coordinates: x = 480 on a 1920-pixel-wide target gives 0.25.
    splatProgram->SetColor(id.point, tb::Color(splat.x / screen_w, splat.y / screen_h, 0, 1));
    // The colour property carries the push here, dx in red and dy in green.
    splatProgram->SetColor(id.color, tb::Color(splat.dx, splat.dy, 1, 1));
    splatProgram->SetFloat(id.radius, splat_radius / 100.0f);
    Pass(*splatProgram, velocity_dfbo.writefbo);
    velocity_dfbo.Swap();

    // Point, aspect ratio and radius stay as set for the velocity; only the target and the colour
    // change.
    splatProgram->SetTexture(id.target, density_dfbo.readfbo);
    splatProgram->SetColor(id.color, splat.color);
    Pass(*splatProgram, density_dfbo.writefbo);
    density_dfbo.Swap();
}

std::shared_ptr<tb::RenderTexture> FluidSolver::Render(const std::shared_ptr<tb::RenderTexture>& target) {
    if (!target) return nullptr;
    if (!IsReady()) return target;
    const Ids& id = Id();
    // Bloom comes before the blend mode is chosen, because ApplyBloom changes blendOption for its
    // own passes.
    if (bloom_enabled) ApplyBloom(density_dfbo.readfbo, bloom_fbo);
    blendOption = BlendOption::Enable_One_OMSA;
    if (transparent_enable) {
        backgroundProgram->SetFloat(id.aspectRatio, BackgroundAspect(*target));
        Pass(*backgroundProgram, target);
    } else {
        colorProgram->SetColor(id.color, BACK_COLOR);
        Pass(*colorProgram, target);
    }
    FluidProgram* display = nullptr;
    if (shading_enable) {
        display = bloom_enabled ? displayBloomShadingProgram.get() : displayShadingProgram.get();
        SetTexel(*display, id.texelX, id.texelY, simWidth, simHeight);
    } else {
        display = bloom_enabled ? displayBloomProgram.get() : displayProgram.get();
    }
    display->SetTexture(id.uTexture, density_dfbo.readfbo);
    if (bloom_enabled) {
        display->SetTexture(id.bloom, bloom_fbo);
        SetDithering(*display, *target);
    }
    // Drawn after the backdrop, so the fluid blends over it; the other order would put the
    // backdrop on top.
    Pass(*display, target);
    return target;
}

std::shared_ptr<tb::RenderTexture> FluidSolver::ApplyBloom(
    const std::shared_ptr<tb::RenderTexture>& source, const std::shared_ptr<tb::RenderTexture>& destination) {
    // The upward passes need a smaller level to read and a larger one to write. Two levels exist
    // once the dye's short side has 8 cells, since 8 >> 2 is 2, while 7 >> 2 is 1 and ends the
    // chain early.
    if (bloomFramebuffers.size() < 2) {
        tb::LogInfo("ApplyBloom return  frameid:", frameid);
        return destination;
    }
    if (!destination || !source || !bloomPrefilterProgram) return destination;
    const Ids& id = Id();
    blendOption = BlendOption::Disable;
    // The small constant keeps knee above 0 when the threshold is 0, since it is divided by below.
    // With the defaults 0.6 and 0.7, knee is 0.4201 and the curve is about 0.1799, 0.8402 and
    // 0.5951.
    const float knee = bloom_threshold * BLOOM_SOFT_KNEE + 0.0001f;
    bloomPrefilterProgram->SetFloat(id.curveX, bloom_threshold - knee);
    bloomPrefilterProgram->SetFloat(id.curveY, knee * 2.0f);
    bloomPrefilterProgram->SetFloat(id.curveZ, 0.25f / knee);
    bloomPrefilterProgram->SetFloat(id.threshold, bloom_threshold);
    bloomPrefilterProgram->SetTexture(id.uTexture, source);
    Pass(*bloomPrefilterProgram, destination);

    // Downward, each level is blurred from the one before it, and last ends as the smallest. The
    // texel size is that of the texture being read, not of the one being written.
    std::shared_ptr<tb::RenderTexture> last = destination;
    for (const auto& level : bloomFramebuffers) {
        bloomBlurProgram->SetTexture(id.uTexture, last);
        SetTexel(*bloomBlurProgram, id.texelX, id.texelY, last->Width(), last->Height());
        Pass(*bloomBlurProgram, level);
        last = level;
    }

    // Each upward pass reads the smaller level, so it samples at that level's texel size; keeping
    // the smallest level's size here would tap points a quarter of the screen apart.
    blendOption = BlendOption::Enable_One_One;
    // Starts at the second smallest level, since the smallest is only read: with 8 levels k runs
    // from 6 to 0. Blending keeps what the downward pass left in each level.
    for (int k = static_cast<int>(bloomFramebuffers.size()) - 2; k >= 0; --k) {
        const auto& level = bloomFramebuffers[static_cast<size_t>(k)];
        bloomBlurProgram->SetTexture(id.uTexture, last);
        SetTexel(*bloomBlurProgram, id.texelX, id.texelY, last->Width(), last->Height());
        Pass(*bloomBlurProgram, level);
        last = level;
    }

    // last is now the largest level, so destination can be overwritten: its prefiltered picture
    // was needed only for the first blur. Blending has to be off again, or that picture would
    // remain under the result.
    blendOption = BlendOption::Disable;
    SetTexel(*bloomFinalProgram, id.texelX, id.texelY, last->Width(), last->Height());
    bloomFinalProgram->SetTexture(id.uTexture, last);
    bloomFinalProgram->SetFloat(id.intensity, bloom_intensity);
    Pass(*bloomFinalProgram, destination);
    return destination;
}

// Only the hue is random. Hue 0 is pure red, which comes out as 0.15, 0, 0.
tb::Color FluidSolver::GenerateColor() {
    const tb::Color c = tb::Color::HSVToRGB(tb::Random::Value(), 1.0f, 1.0f);
    return {c.r * 0.15f, c.g * 0.15f, c.b * 0.15f, 1.0f};
}

// Each component of the push falls between -500 and 500, as much as a drag of 100 pixels in one
// frame gives. The factor of 10 lifts GenerateColor's 0.15 peak to 1.5, brighter than a dragged
// splat. Before the buffers exist, Splat ignores the point.
void FluidSolver::RandomSplat() {
    FluidPoint p;
    p.x = tb::Random::Range(0.0f, screen_w);
    p.y = tb::Random::Range(0.0f, screen_h);
    p.dx = (tb::Random::Value() - 0.5f) * 1000.0f;
    p.dy = (tb::Random::Value() - 0.5f) * 1000.0f;
    const tb::Color c = GenerateColor();
    p.color = tb::Color(c.r * 10.0f, c.g * 10.0f, c.b * 10.0f, 1.0f);
    Splat(p);
}

void FluidSolver::CheckPointerEdges(bool logColorTime) {
    // A press that begins on the menu button or a row of the card belongs to them: it paints
    // nothing, even where it is dragged out over the fluid, until the finger lifts.
    if (tb::Input::PointerDown() && tb::Input::IsPointerOverUI()) {
        point.down = false;
    } else if (tb::Input::PointerDown()) {
        point.down = true;
        // Restarts the cycling interval, so the new colour lasts its full time.
        lastColorChangeTime = tb::Time::realtimeSinceStartup();
        point.color = GenerateColor();
        if (logColorTime) tb::LogInfo("lastColorChangeTime:", lastColorChangeTime);
        // A new touch starts where it lands: measured from where the last one ended, its first
        // frame would shove the fluid along the jump between the two.
        const tb::Vector3 at = tb::Input::PointerPosition();
        point.x = at.x;
        point.y = at.y;
    }
    // Tested after the press, so a frame that reports both ends with the pointer up.
    if (tb::Input::PointerUp()) point.down = false;
}

void FluidSolver::CheckPointerDrag(float colorInterval) {
    // A held pointer counts as moved even when it is still: it then adds dye with no push. Moving
    // 10 pixels in a frame gives a push of 50.
    if (point.down) {
        point.moved = true;
        const tb::Vector3 at = tb::Input::PointerPosition();
        point.dx = (at.x - point.x) * 5.0f;
        point.dy = (at.y - point.y) * 5.0f;
        point.x = at.x;
        point.y = at.y;
    }
    if (point.moved) {
        point.moved = false;
        // The position is stored even outside the target, so a pointer coming back in is measured
        // from its last frame, not from where it left.
        if (point.x > 0 && point.x < screen_w && point.y > 0 && point.y < screen_h) Splat(point);
    }
    const float now = tb::Time::realtimeSinceStartup();
    // Runs after the splat, so a new colour shows from the next one, and runs with no finger down
    // as well.
    if (colorful_enable && now > lastColorChangeTime + colorInterval) {
        lastColorChangeTime = now;
        point.color = GenerateColor();
    }
}

void FluidSolver::Hit() {
    // The pause switch is tested here and not in Splat or Simulate, so callers of those have to
    // check it themselves.
    if (paused_check) return;
    RandomSplat();
}

}  // namespace GameAdd_Fluid
