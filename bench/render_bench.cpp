// What the player feels of the renderer: start-up to the first shown frame, the CPU cost of
// submitting a busy frame, and recalculating normals of a deforming mesh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/WindowSubsystem.h"

namespace {

struct Headless {
    std::unique_ptr<tb::Engine> engine = std::make_unique<tb::Engine>();
    tb::WindowSubsystem* window = nullptr;
    tb::RenderSystem* render = nullptr;

    explicit Headless(bool gl) {
        unsetenv("SDL_VIDEODRIVER");
        if (gl) {
            tb::WindowOptions o;
            o.headless = true;
            window = &engine->AddSubsystem(std::make_unique<tb::WindowSubsystem>(*engine, o));
        }
        tb::WindowSubsystem* w = window;
        render = &tb::RenderSystem::Install(
            *engine, w && w->HasGlContext() ? tb::RenderSystem::Backend::Gl : tb::RenderSystem::Backend::Null,
            [w] {
                if (w) w->SwapBuffers();
            });
    }
};

// From nothing to the first presented frame of an empty scene: SDL's offscreen video, the GL
// context, the renderer's targets, one frame and the swap.
void BM_BootToFirstPresentedFrame(benchmark::State& state) {
    for (auto _ : state) {
        Headless h(true);
        h.engine->Frame();
        h.render->Device().Finish();
        benchmark::DoNotOptimize(h.render->Stats().camerasRendered);
        state.PauseTiming();
        h.engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootToFirstPresentedFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// 500 lit objects: 5 meshes × 10 materials spread over a grid in front of a perspective camera.
// With `tiny`, every mesh is a single quad, which leaves the per-draw cost of the GL calls without
// the vertex work that a real GPU does off the CPU (llvmpipe shades vertices on the calling thread).
void Populate(bool tiny = false) {
    std::shared_ptr<tb::Mesh> meshes[5] = {
        tb::ProceduralMesh::UvSphere(0.2f, 16, 8), tb::ProceduralMesh::Box({0.3f, 0.3f, 0.3f}),
        tb::ProceduralMesh::RoundedBox({0.3f, 0.3f, 0.3f}, 0.06f, 2),
        tb::ProceduralMesh::Torus(0.15f, 0.05f, 16, 8), tb::ProceduralMesh::Capsule(0.1f, 0.3f, 12, 3)};
    if (tiny) {
        for (auto& m : meshes) m = tb::ProceduralMesh::Plane(0.3f, 0.3f);
    }
    std::shared_ptr<tb::Material> materials[10];
    for (int i = 0; i < 10; ++i) {
        materials[i] = tb::Material::Create("Standard");
        materials[i]->SetColor("_Color", tb::Color::HSVToRGB(i / 10.0f, 0.5f, 1.0f));
    }
    for (int i = 0; i < 500; ++i) {
        tb::SceneObject* o = tb::SceneObject::Create("Lit");
        o->GetTransform().SetPosition(
            {(i % 20) * 0.4f - 3.8f, (i / 20) * 0.4f - 4.8f, 8.0f + (i % 7) * 0.1f});
        if (tiny) o->GetTransform().SetEulerAngles({-90, 0, 0});
        o->AddComponent<tb::MeshFilter>()->SetSharedMesh(meshes[i % 5]);
        o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(materials[(i / 5) % 10]);
    }
    auto* cam = tb::SceneObject::Create("Cam")->AddComponent<tb::Camera>();
    cam->SetFieldOfView(90);
    tb::SceneObject::Create("Sun")->AddComponent<tb::Light>();
}

// The renderer's own CPU work per frame (visibility, sorting, state and uniform decisions), with
// the null device so that no driver time is counted.
void BM_Submit500LitObjects_NullDevice(benchmark::State& state) {
    Headless h(false);
    Populate();
    h.render->RenderFrame();
    for (auto _ : state) h.render->RenderFrame();
    state.counters["draws"] = h.render->Stats().drawCalls;
}
BENCHMARK(BM_Submit500LitObjects_NullDevice)->Unit(benchmark::kMicrosecond);

// The same frame through OpenGL ES: the main thread's time to issue it, GL calls included. The GPU
// work (here llvmpipe's rasteriser threads) is finished outside the timed region.
void BM_Submit500LitObjects_Gl(benchmark::State& state) {
    Headless h(true);
    if (h.render->IsNull()) {
        state.SkipWithError("no GL context");
        return;
    }
    Populate(state.range(0) != 0);
    h.render->RenderFrame();
    h.render->Device().Finish();
    for (auto _ : state) {
        h.render->RenderFrame();
        state.PauseTiming();
        h.render->Device().Finish();
        state.ResumeTiming();
    }
    state.counters["draws"] = h.render->Stats().drawCalls;
}
BENCHMARK(BM_Submit500LitObjects_Gl)->Arg(0)->Arg(1)->ArgName("quads")->Unit(benchmark::kMicrosecond);

// A frame with a camera and nothing to draw: the fixed cost of clearing and resolving the screen.
void BM_EmptyFrame_Gl(benchmark::State& state) {
    Headless h(true);
    if (h.render->IsNull()) {
        state.SkipWithError("no GL context");
        return;
    }
    tb::SceneObject::Create("Cam")->AddComponent<tb::Camera>();
    h.render->RenderFrame();
    h.render->Device().Finish();
    for (auto _ : state) {
        h.render->RenderFrame();
        state.PauseTiming();
        h.render->Device().Finish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyFrame_Gl)->Unit(benchmark::kMicrosecond);

// A 100 × 100 vertex grid (10,000 vertices, 19,602 triangles) bent a little each time.
void BM_RecalculateNormals10kVertices(benchmark::State& state) {
    auto mesh = tb::ProceduralMesh::Plane(10, 10, 99, 99);
    auto& v = mesh->EditVertices();
    for (size_t i = 0; i < v.size(); ++i) v[i].y = 0.1f * static_cast<float>((i * 7919) % 13);
    for (auto _ : state) {
        mesh->RecalculateNormals();
        benchmark::DoNotOptimize(mesh->Normals().data());
    }
    state.counters["vertices"] = static_cast<double>(mesh->VertexCount());
}
BENCHMARK(BM_RecalculateNormals10kVertices)->Unit(benchmark::kMicrosecond);

}  // namespace
