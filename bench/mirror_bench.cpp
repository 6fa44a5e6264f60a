// The mirror room at full recursion (two facing mirrors, eight nested reflections and the fill at
// the ninth): a frame's cost on the null device (culling, the nested renders' bookkeeping and
// draw lists) and on OpenGL ES through the software rasteriser, GPU work waited for.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/WindowSubsystem.h"
#include "toys/MirrorGlass/MirrorGlass.h"
#include "toys/MirrorGlass/Scene.h"

namespace {

struct Room {
    std::unique_ptr<tb::Engine> engine;
    tb::RenderSystem* render = nullptr;

    explicit Room(bool gl) {
        unsetenv("SDL_VIDEODRIVER");
        tb::EngineOptions eo;
        eo.screenWidth = 540;
        eo.screenHeight = 960;
        engine = std::make_unique<tb::Engine>(eo);
        tb::WindowSubsystem* window = nullptr;
        if (gl) {
            tb::WindowOptions wo;
            wo.headless = true;
            wo.width = 540;
            wo.height = 960;
            window = &engine->AddSubsystem(std::make_unique<tb::WindowSubsystem>(*engine, wo));
        }
        render =
            &tb::RenderSystem::Install(*engine,
                                       window && window->HasGlContext() ? tb::RenderSystem::Backend::Gl
                                                                        : tb::RenderSystem::Backend::Null,
                                       [window] {
                                           if (window) window->SwapBuffers();
                                       });
        engine->Scenes().Register(-1, "MirrorGlass",
                                  [](tb::Scene&) { MirrorGlass::BuildRoom({.ui = false}); });
        engine->Scenes().LoadScene("MirrorGlass");
        engine->RunFrames(5);
    }
};

void BM_MirrorRoomFrame(benchmark::State& state) {
    const bool gl = state.range(0) != 0;
    Room room(gl);
    if (gl && room.render->IsNull()) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        room.engine->Frame();
        if (gl) room.render->Device().Finish();
    }
    state.counters["cameras"] = room.render->Stats().camerasRendered;
    state.counters["draws"] = room.render->Stats().drawCalls;
}
BENCHMARK(BM_MirrorRoomFrame)->ArgName("gl")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
