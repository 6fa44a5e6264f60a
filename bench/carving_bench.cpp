// What the scratch-and-carve toys cost beyond their frames under play (bench_toys): building the
// largest soap bar, a frame with every block of it loose, and one paint stamp of each of their
// brushes with the upload of what it changed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PaintableTexture.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/WindowSubsystem.h"
#include "toys/TSoapSlasher/Scene.h"
#include "toys/TSoapSlasher/SoapBar.h"
#include "toys/TSoapSlasher/SoapGenerator.h"
#include "toys/TSoapSlasher/SoapPieces.h"
#include "toys/TSoapSlasher/SwordController.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

using TSoapSlasher::SwordController;

// A 13 x 3 x 13 bar of 507 blocks (meshes, renderers, colliders, bodies) and its knife's set-up,
// as a new bar is made in the frame its predecessor's last block is cut.
void BM_SoapBuild13x3x13(benchmark::State& state) {
    toykit::ToySceneHarness toy({.managers = false});
    toy.Load("bars", [](tb::Scene&) {});
    TSoapSlasher::SoapPieceTemplate cube{TSoapSlasher::PieceMesh(TSoapSlasher::PieceKind::Cube)},
        edge{TSoapSlasher::PieceMesh(TSoapSlasher::PieceKind::Edge)},
        corner{TSoapSlasher::PieceMesh(TSoapSlasher::PieceKind::Corner)};
    cube.material = edge.material = corner.material = tb::Material::Create("Standard");
    TSoapSlasher::BarSpec spec{
        .numX = 13, .numZ = 13, .cell = 0.075f, .cube = &cube, .edge = &edge, .corner = &corner};
    for (auto _ : state) {
        tb::SceneObject* container = tb::SceneObject::Create("SoapContainer");
        tb::Transform* bar = TSoapSlasher::BuildBar(container->GetTransform(), spec);
        auto* knife =
            tb::SceneObject::Create("Knife", &container->GetTransform())->AddComponent<SwordController>();
        knife->Initialize(bar, 0.0f);
        state.PauseTiming();
        tb::Destroy(container);
        toy.Step();
        state.ResumeTiming();
    }
    state.counters["blocks"] = 13 * 3 * 13;
}
BENCHMARK(BM_SoapBuild13x3x13)->Unit(benchmark::kMillisecond);

// Every block of a 13 x 3 x 13 bar loose but one (the bar stays in play), the phone lying flat:
// frames while they tumble (the first second after the cuts) and once they have come to rest.
void SoapLoose(benchmark::State& state, float settleSeconds) {
    toykit::ToySceneHarness toy({.managers = false});
    toy.Load("TSoapSlasher",
             [](tb::Scene&) { TSoapSlasher::BuildSoap({.numX = 13, .numZ = 13, .rainbowChance = 0}); });
    toy.Tilt({0.0f, 0.0f, -1.0f});
    toy.Step();
    int loose = 0;
    for (int layer = 0; layer < 3; ++layer) {
        SwordController* knife = SwordController::instance.Get();
        tb::Transform* pieces = knife->soap->GetChild(layer);
        knife->knifeGoingDown = true;
        const int count = pieces->ChildCount() - (layer == 2 ? 1 : 0);
        for (int j = 0; j < count; ++j) loose += knife->TryCut(*pieces->GetChild(j)) ? 1 : 0;
        knife->knifeGoingDown = false;
        if (knife->WaitingForReach()) {
            tb::Transform& t = knife->GetTransform();
            t.SetPosition({t.Position().x, t.Position().y, knife->ReleaseThreshold()});
        }
        toy.Step();
    }
    toy.StepSeconds(settleSeconds);
    for (auto _ : state) toy.Step();
    state.counters["loose"] = loose;
    int sleeping = 0;
    for (const tb::Rigidbody* body : tb::FindObjectsOfType<tb::Rigidbody>())
        sleeping += body->IsSleeping() ? 1 : 0;
    state.counters["sleeping"] = sleeping;
}
void BM_SoapFrameBlocksTumbling(benchmark::State& state) {
    SoapLoose(state, 0.0f);
}
BENCHMARK(BM_SoapFrameBlocksTumbling)->Unit(benchmark::kMicrosecond)->Iterations(60);
void BM_SoapFrameBlocksAtRest(benchmark::State& state) {
    SoapLoose(state, 6.0f);
}
BENCHMARK(BM_SoapFrameBlocksAtRest)->Unit(benchmark::kMicrosecond)->Iterations(300);

// One stamp on a toy's canvas and the frame that uploads it (OpenGL on llvmpipe, a 64 x 64 screen
// showing the canvas on a quad), less the same frame with no stamp (BM_PaintFrameOnly).
struct Brushes {
    const char* name;
    int width, height;
    tb::Brush brush;
    float step;                                // in UV, between stamps
    tb::Color ground = tb::Color(1, 1, 1, 0);  // what the canvas holds before (chalk, for the sponge)
};
const Brushes kBrushes[] = {
    {"chalk",
     640,
     916,
     {.radius = 7, .hardness = 0.45f, .color = tb::Color(1, 1, 1, 0.9f), .grain = 0.3f},
     0.01f},
    {"sponge",
     640,
     916,
     {.radius = 36, .hardness = 0.5f, .opacity = 1, .erase = true},
     0.03f,
     tb::Color::white()},
    {"needle",
     768,
     768,
     {.radius = 2.4f, .hardness = 0.55f, .color = tb::Color(1, 0.98f, 0.92f, 0.9f)},
     0.004f},
};

struct GlPaint {
    std::unique_ptr<tb::Engine> engine;
    tb::RenderSystem* render = nullptr;
    std::shared_ptr<tb::PaintableTexture> canvas;

    GlPaint(int width, int height, tb::Color ground) {
        unsetenv("SDL_VIDEODRIVER");
        tb::EngineOptions options;
        options.screenWidth = 64;
        options.screenHeight = 64;
        engine = std::make_unique<tb::Engine>(options);
        tb::WindowOptions w;
        w.headless = true;
        auto* window = &engine->AddSubsystem(std::make_unique<tb::WindowSubsystem>(*engine, w));
        render = &tb::RenderSystem::Install(
            *engine, window->HasGlContext() ? tb::RenderSystem::Backend::Gl : tb::RenderSystem::Backend::Null,
            [window] { window->SwapBuffers(); });
        canvas = std::make_shared<tb::PaintableTexture>(width, height, ground);
        auto* cam = tb::SceneObject::Create("Cam")->AddComponent<tb::Camera>();
        cam->GetTransform().SetPosition({0, 0, -3});
        auto material = tb::Material::Create("Unlit");
        material->SetTexture("_MainTex", canvas->GetTexture());
        tb::SceneObject* quad = tb::SceneObject::Create("Canvas");
        quad->GetTransform().SetEulerAngles({-90, 0, 0});
        quad->AddComponent<tb::MeshFilter>()->SetSharedMesh(tb::ProceduralMesh::Plane(3, 3));
        quad->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(material);
        render->RenderFrame();
        render->Device().Finish();
    }
};

void BM_PaintStampAndUpload(benchmark::State& state, const Brushes& b, bool stamp) {
    GlPaint gl(b.width, b.height, b.ground);
    if (gl.render->IsNull()) {
        state.SkipWithError("no GL context");
        return;
    }
    float u = 0.2f, v = 0.3f;
    for (auto _ : state) {
        if (stamp) {
            // Along rows, a new row each pass, so every stamp lands on what it has not touched yet.
            u += b.step;
            if (u > 0.8f) {
                u = 0.2f;
                v = v > 0.7f ? 0.3f : v + 0.05f;
                if (b.brush.erase && v == 0.3f) gl.canvas->Fill(b.ground);
            }
            benchmark::DoNotOptimize(gl.canvas->Stamp({u, v}, b.brush));
        }
        gl.render->RenderFrame();
        state.PauseTiming();
        gl.render->Device().Finish();
        state.ResumeTiming();
    }
}

void Register() {
    for (const Brushes& b : kBrushes) {
        benchmark::RegisterBenchmark((std::string("BM_PaintStampAndUpload/") + b.name).c_str(),
                                     [&b](benchmark::State& s) { BM_PaintStampAndUpload(s, b, true); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_PaintFrameOnly", [](benchmark::State& s) {
        BM_PaintStampAndUpload(s, kBrushes[0], false);
    })->Unit(benchmark::kMicrosecond);
}
const bool kRegistered = (Register(), true);

}  // namespace
