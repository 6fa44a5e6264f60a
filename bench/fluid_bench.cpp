// The fluid toy at phone size (grid 256 × 555, dye 512 × 1109, as on a 1080 × 2340 screen) on this
// machine's software renderer: each pass, one step, a long frame's sub-steps, the CPU cost of
// issuing a frame's passes, and the whole frame of the toy's scene at 540 × 1170.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"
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
        f.advectionProgram->SetTexture("_Source",
                                       pass.destination == f.density_dfbo.writefbo ? f.density_dfbo.readfbo : f.velocity_dfbo.readfbo);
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
