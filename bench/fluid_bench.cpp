// The fluid toy at phone size (grid 256 × 555, dye 512 × 1109, as on a 1080 × 2340 screen) on this
// machine's software renderer: each pass, one step, a long frame's sub-steps, the CPU cost of
// issuing a frame's passes, and the whole frame of the toy's scene at 540 × 1170.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/WindowSubsystem.h"
#include "toys/GameAdd_Fluid/FluidCtrl.h"
#include "toys/GameAdd_Fluid/FluidShaders.h"
#include "toys/GameAdd_Fluid/Scene.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"

namespace {

using GameAdd_Fluid::FluidCtrl;

struct Headless {
    std::unique_ptr<tb::Engine> engine;
    tb::WindowSubsystem* window = nullptr;
    tb::RenderSystem* render = nullptr;

    Headless(bool gl, int width, int height) {
        unsetenv("SDL_VIDEODRIVER");
        tb::EngineOptions eo;
        eo.headless = true;
        eo.screenWidth = width;
        eo.screenHeight = height;
        engine = std::make_unique<tb::Engine>(eo);
        if (gl) {
            tb::WindowOptions o;
            o.headless = true;
            o.width = width;
            o.height = height;
            window = &engine->AddSubsystem(std::make_unique<tb::WindowSubsystem>(*engine, o));
        }
        tb::WindowSubsystem* w = window;
        render = &tb::RenderSystem::Install(
            *engine, w && w->HasGlContext() ? tb::RenderSystem::Backend::Gl : tb::RenderSystem::Backend::Null,
            [w] {
                if (w) w->SwapBuffers();
            });
    }
    void Finish() { render->Device().Finish(); }
};

// A controller on a phone-sized target, so its grid and dye have the phone's sizes.
struct PhoneFluid {
    GameAdd_Fluid::ShaderBuildinHelper* helper;
    std::unique_ptr<FluidCtrl> fluid;
    std::shared_ptr<tb::RenderTexture> screen = tb::RenderTexture::Create(1080, 2340, 0);

    PhoneFluid() {
        tb::Random::InitState(3);
        helper = tb::SceneObject::Create("Shaders")->AddComponent<GameAdd_Fluid::ShaderBuildinHelper>();
        helper->shaderlist = GameAdd_Fluid::FluidShaders::All();
        fluid = std::make_unique<FluidCtrl>(screen, nullptr, helper);
        for (int i = 0; i < 30; ++i) fluid->Hit();
        fluid->Step(1.0f / 60);
        fluid->Render(screen);
    }
};

bool NeedsGl(benchmark::State& state, const Headless& h) {
    if (!h.render->IsNull()) return true;
    state.SkipWithError("no GL context");
    return false;
}

// One pass of the step, drawn again with the properties the last step gave it.
void BM_FluidPass(benchmark::State& state) {
    Headless h(true, 64, 64);
    if (!NeedsGl(state, h)) return;
    PhoneFluid phone;
    FluidCtrl& f = *phone.fluid;
    struct Pass {
        const char* name;
        GameAdd_Fluid::FluidProgram* program;
        std::shared_ptr<tb::RenderTexture> destination;
    };
    const Pass passes[] = {
        {"curl", f.curlProgram.get(), f.curl_fbo},
        {"vorticity", f.vorticityProgram.get(), f.velocity_dfbo.writefbo},
        {"divergence", f.divergenceProgram.get(), f.divergence_fbo},
        {"pressure_fade", f.clearProgram.get(), f.pressure_dfbo.writefbo},
        {"pressure_jacobi", f.pressureProgram.get(), f.pressure_dfbo.writefbo},
        {"gradient_subtract", f.gradienSubtractProgram.get(), f.velocity_dfbo.writefbo},
        {"advect_velocity", f.advectionProgram.get(), f.velocity_dfbo.writefbo},
        {"advect_dye", f.advectionProgram.get(), f.density_dfbo.writefbo},
        {"splat_dye", f.splatProgram.get(), f.density_dfbo.writefbo},
        {"display_bloom_shading", f.displayBloomShadingProgram.get(), phone.screen},
    };
    const Pass& pass = passes[state.range(0)];
    if (pass.program == f.advectionProgram.get()) {
        f.advectionProgram->SetTexture("_Source", pass.destination == f.density_dfbo.writefbo
                                                      ? f.density_dfbo.readfbo
                                                      : f.velocity_dfbo.readfbo);
    }
    h.Finish();
    for (auto _ : state) {
        pass.program->Blit(pass.destination, pass.destination, GameAdd_Fluid::BlendOption::Disable);
        h.Finish();
    }
    state.SetLabel(pass.name);
    state.counters["texels"] = static_cast<double>(pass.destination->Width()) * pass.destination->Height();
}
BENCHMARK(BM_FluidPass)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// One simulation step: the 27 passes, finished on the software rasteriser.
void BM_FluidStep(benchmark::State& state) {
    Headless h(true, 64, 64);
    if (!NeedsGl(state, h)) return;
    PhoneFluid phone;
    h.Finish();
    for (auto _ : state) {
        phone.fluid->Step(1.0f / 60);
        h.Finish();
    }
    state.counters["passes"] = 27;
}
BENCHMARK(BM_FluidStep)->Unit(benchmark::kMillisecond);

// The step against two floors of the same 27 passes over targets of the same sizes and formats,
// timed in turn in each iteration so that all three see the same load: the bare floor fetches one
// texel a pass; the fair floor makes the fetches each kernel needs (texel fetches for the
// stencils, filtered ones where the advection interpolates) and nothing else.
class StepFloors {
public:
    StepFloors(int simW, int simH, int dyeW, int dyeH) {
        using F = tb::Texture::Format;
        auto target = [](int w, int h, F format) {
            auto t = tb::RenderTexture::Create(w, h, 0, format);
            t->SetWrap(tb::Texture::Wrap::Clamp);
            return t;
        };
        velocity_[0] = target(simW, simH, F::RG16F);
        velocity_[1] = target(simW, simH, F::RG16F);
        scalar_[0] = target(simW, simH, F::R16F);
        scalar_[1] = target(simW, simH, F::R16F);
        scalar_[2] = target(simW, simH, F::R16F);
        dye_[0] = target(dyeW, dyeH, F::RGBA16F);
        dye_[1] = target(dyeW, dyeH, F::RGBA16F);
    }

    // `fair`: each pass's kernel's own fetches; else one texel fetch a pass.
    void Step(bool fair) {
        // The step's passes: texel fetches, filtered fetches, the source(s) and the target.
        Pass(fair ? 4 : 1, 0, velocity_[0], velocity_[0], scalar_[0]);  // curl
        Pass(fair ? 6 : 1, 0, scalar_[0], velocity_[0], velocity_[1]);  // vorticity
        Pass(fair ? 5 : 1, 0, velocity_[1], velocity_[1], scalar_[1]);  // divergence
        Pass(1, 0, scalar_[2], scalar_[2], scalar_[0]);                 // pressure fade
        for (int i = 0; i < 20; ++i) Pass(fair ? 5 : 1, 0, scalar_[i % 2], scalar_[1], scalar_[2 - i % 2]);
        Pass(fair ? 5 : 1, 0, scalar_[0], velocity_[1], velocity_[0]);               // gradient subtract
        Pass(fair ? 1 : 1, fair ? 1 : 0, velocity_[0], velocity_[0], velocity_[1]);  // advect velocity
        Pass(fair ? 0 : 1, fair ? 2 : 0, dye_[0], velocity_[1], dye_[1]);            // advect dye
    }

    void Pass(int points, int filtered, const std::shared_ptr<tb::RenderTexture>& a,
              const std::shared_ptr<tb::RenderTexture>& b, const std::shared_ptr<tb::RenderTexture>& to) {
        tb::Material& m = MaterialFor(points, filtered);
        m.SetTexture("_A", a);
        m.SetTexture("_B", b);
        tb::Graphics::Blit(nullptr, to.get(), &m);
    }

    // The floor's own targets, the sizes and formats of the fluid's.
    std::shared_ptr<tb::RenderTexture> velocity_[2], scalar_[3], dye_[2];

private:
    tb::Material& MaterialFor(int points, int filtered) {
        auto& slot = materials_[points * 8 + filtered];
        if (slot) return *slot;
        std::string body =
            "in vec2 v_uv;\nuniform sampler2D _A;\nuniform sampler2D _B;\nout vec4 fragColor;\nvoid main() "
            "{\n";
        body += "    ivec2 p = ivec2(gl_FragCoord.xy);\n    ivec2 last = textureSize(_A, 0) - 1;\n";
        body += "    vec4 sum = vec4(0.0);\n";
        const char* offsets[] = {"0, 0", "-1, 0", "1, 0", "0, 1", "0, -1", "1, 1"};
        for (int i = 0; i < points; ++i)
            body += std::string("    sum += texelFetch(_A, clamp(p + ivec2(") + offsets[i] +
                    "), ivec2(0), last), 0);\n";
        // Off the texel centres, as a back-traced coordinate is.
        for (int i = 0; i < filtered; ++i)
            body += "    sum += texture(" + std::string(i == 0 ? "_B" : "_A") +
                    ", v_uv + vec2(0.0013, 0.0007));\n";
        body += "    fragColor = sum;\n}\n";
        const std::string name = "Bench/FluidFloor" + std::to_string(points) + "_" + std::to_string(filtered);
        tb::Shader::RegisterBlit(name, body);
        slot = tb::Material::Create(name);
        return *slot;
    }

    std::shared_ptr<tb::Material> materials_[64];
};

void BM_FluidStepAgainstFloors(benchmark::State& state) {
    Headless h(true, 64, 64);
    if (!NeedsGl(state, h)) return;
    PhoneFluid phone;
    FluidCtrl& f = *phone.fluid;
    StepFloors floors(f.simWidth, f.simHeight, f.dyeWidth, f.dyeHeight);
    using Clock = std::chrono::steady_clock;
    // Wall time, and the whole process's CPU time (the rasteriser's threads' work), which a loaded
    // machine stretches far less.
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    };
    std::vector<double> step, fair, bare, stepCpu, fairCpu, bareCpu;
    auto timed = [&](std::vector<double>& wall, std::vector<double>& cpu, auto&& run) {
        h.Finish();
        const auto start = Clock::now();
        const double cpuStart = cpuMs();
        run();
        h.Finish();
        cpu.push_back(cpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    for (int i = 0; i < 3; ++i) {  // every program compiled and every target made
        f.Step(1.0f / 60);
        floors.Step(true);
        floors.Step(false);
    }
    for (auto _ : state) {
        timed(step, stepCpu, [&] { f.Step(1.0f / 60); });
        timed(fair, fairCpu, [&] { floors.Step(true); });
        timed(bare, bareCpu, [&] { floors.Step(false); });
        state.SetIterationTime(step.back() * 1e-3);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["step_ms"] = median(step);
    state.counters["fair_floor_ms"] = median(fair);
    state.counters["bare_floor_ms"] = median(bare);
    state.counters["step_over_fair"] = median(step) / std::max(median(fair), 1e-9);
    state.counters["step_over_bare"] = median(step) / std::max(median(bare), 1e-9);
    state.counters["cpu_step_over_fair"] = median(stepCpu) / std::max(median(fairCpu), 1e-9);
    state.counters["cpu_step_over_bare"] = median(stepCpu) / std::max(median(bareCpu), 1e-9);
}
BENCHMARK(BM_FluidStepAgainstFloors)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each kind of the step's passes against its fair-floor pass, by CPU time (the rasteriser's work),
// 20 of each in turn: where a gap to the floor lies.
void BM_FluidPassAgainstFloor(benchmark::State& state) {
    Headless h(true, 64, 64);
    if (!NeedsGl(state, h)) return;
    PhoneFluid phone;
    FluidCtrl& f = *phone.fluid;
    StepFloors floors(f.simWidth, f.simHeight, f.dyeWidth, f.dyeHeight);
    struct Kind {
        const char* name;
        GameAdd_Fluid::FluidProgram* program;
        std::shared_ptr<tb::RenderTexture> destination;
        int points, filtered;
        std::shared_ptr<tb::RenderTexture> a, b, to;
    };
    auto& v = floors.velocity_;
    auto& sc = floors.scalar_;
    auto& d = floors.dye_;
    const Kind kinds[] = {
        {"curl", f.curlProgram.get(), f.curl_fbo, 4, 0, v[0], v[0], sc[0]},
        {"vorticity", f.vorticityProgram.get(), f.velocity_dfbo.writefbo, 6, 0, sc[0], v[0], v[1]},
        {"divergence", f.divergenceProgram.get(), f.divergence_fbo, 5, 0, v[1], v[1], sc[1]},
        {"pressure_fade", f.clearProgram.get(), f.pressure_dfbo.writefbo, 1, 0, sc[2], sc[2], sc[0]},
        {"pressure_jacobi", f.pressureProgram.get(), f.pressure_dfbo.writefbo, 5, 0, sc[0], sc[1], sc[2]},
        {"gradient_subtract", f.gradienSubtractProgram.get(), f.velocity_dfbo.writefbo, 5, 0, sc[0], v[1],
         v[0]},
        {"advect_velocity", f.advectionProgram.get(), f.velocity_dfbo.writefbo, 1, 1, v[0], v[0], v[1]},
        {"advect_dye", f.advectionProgram.get(), f.density_dfbo.writefbo, 0, 2, d[0], v[1], d[1]},
    };
    const Kind& k = kinds[state.range(0)];
    if (k.program == f.advectionProgram.get()) {
        f.advectionProgram->SetTexture("_Source", k.destination == f.density_dfbo.writefbo
                                                      ? f.density_dfbo.readfbo
                                                      : f.velocity_dfbo.readfbo);
    }
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    };
    double kernel = 0, floor = 0;
    for (int i = 0; i < 3; ++i) {
        k.program->Blit(k.destination, k.destination, GameAdd_Fluid::BlendOption::Disable);
        floors.Pass(k.points, k.filtered, k.a, k.b, k.to);
    }
    for (auto _ : state) {
        h.Finish();
        double t = cpuMs();
        for (int i = 0; i < 20; ++i)
            k.program->Blit(k.destination, k.destination, GameAdd_Fluid::BlendOption::Disable);
        h.Finish();
        kernel += cpuMs() - t;
        t = cpuMs();
        for (int i = 0; i < 20; ++i) floors.Pass(k.points, k.filtered, k.a, k.b, k.to);
        h.Finish();
        floor += cpuMs() - t;
    }
    state.SetLabel(k.name);
    state.counters["kernel_over_floor"] = kernel / std::max(floor, 1e-9);
    state.counters["kernel_cpu_ms"] = kernel / 20 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FluidPassAgainstFloor)->DenseRange(0, 7)->Iterations(10)->Unit(benchmark::kMillisecond);

// A frame's simulation at 60, 30 and 20 frames per second: one, two and three steps, so the fluid
// keeps real time; the argument is the frame rate.
void BM_FluidSimulateFrame(benchmark::State& state) {
    Headless h(true, 64, 64);
    if (!NeedsGl(state, h)) return;
    PhoneFluid phone;
    const float frame = 1.0f / static_cast<float>(state.range(0));
    h.Finish();
    int steps = 0;
    for (auto _ : state) {
        steps = phone.fluid->Simulate(frame);
        h.Finish();
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_FluidSimulateFrame)->Arg(60)->Arg(30)->Arg(20)->Unit(benchmark::kMillisecond);

// The bloom chain alone: prefilter, 8 levels down, 7 up, final.
void BM_FluidBloom(benchmark::State& state) {
    Headless h(true, 64, 64);
    if (!NeedsGl(state, h)) return;
    PhoneFluid phone;
    h.Finish();
    for (auto _ : state) {
        phone.fluid->ApplyBloom(phone.fluid->density_dfbo.readfbo, phone.fluid->bloom_fbo);
        h.Finish();
    }
}
BENCHMARK(BM_FluidBloom)->Unit(benchmark::kMillisecond);

// The processor's share of a frame: one finger splat, the step, the bloom chain and the display
// (48 passes), set up and issued through the renderer with the null device, so no driver or
// rasteriser time is counted.
void BM_FluidIssueFrame_NullDevice(benchmark::State& state) {
    Headless h(false, 64, 64);
    PhoneFluid phone;
    GameAdd_Fluid::FluidPoint finger;
    finger.x = 500;
    finger.y = 1200;
    finger.dx = 40;
    for (auto _ : state) {
        phone.fluid->Splat(finger);
        phone.fluid->Step(1.0f / 60);
        phone.fluid->Render(phone.screen);
    }
    state.counters["blits"] = h.render->Stats().blits;
}
BENCHMARK(BM_FluidIssueFrame_NullDevice)->Unit(benchmark::kMicrosecond);

// The processor's share of a long frame's simulation (the argument is the frame rate), issued
// with the null device: what the extra steps cost the main thread.
void BM_FluidIssueSimulate_NullDevice(benchmark::State& state) {
    Headless h(false, 64, 64);
    PhoneFluid phone;
    const float frame = 1.0f / static_cast<float>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(phone.fluid->Simulate(frame));
}
BENCHMARK(BM_FluidIssueSimulate_NullDevice)->Arg(60)->Arg(30)->Arg(20)->Unit(benchmark::kMicrosecond);

// The same through OpenGL ES: the main thread's time to issue the passes, driver calls included;
// the rasterising is finished outside the timed region.
void BM_FluidIssueFrame_Gl(benchmark::State& state) {
    Headless h(true, 64, 64);
    if (!NeedsGl(state, h)) return;
    PhoneFluid phone;
    GameAdd_Fluid::FluidPoint finger;
    finger.x = 500;
    finger.y = 1200;
    finger.dx = 40;
    h.Finish();
    for (auto _ : state) {
        phone.fluid->Splat(finger);
        phone.fluid->Step(1.0f / 60);
        phone.fluid->Render(phone.screen);
        state.PauseTiming();
        h.Finish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FluidIssueFrame_Gl)->Unit(benchmark::kMicrosecond);

// The toy's whole frame at 540 × 1170 (grid 256 × 555, dye 512 × 1109): input, step, bloom,
// display, the copy to the screen, the panel's button, present.
void BM_FluidSceneFrame(benchmark::State& state) {
    Headless h(true, 540, 1170);
    if (!NeedsGl(state, h)) return;
    tb::UiSystem::Install(*h.engine);
    tb::Random::InitState(3);
    h.engine->Scenes().Register(-1, "GameAdd_Fluid", GameAdd_Fluid::BuildScene);
    h.engine->Scenes().LoadScene("GameAdd_Fluid");
    h.engine->RunFrames(3);
    h.Finish();
    for (auto _ : state) {
        h.engine->Frame();
        h.Finish();
    }
}
BENCHMARK(BM_FluidSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
