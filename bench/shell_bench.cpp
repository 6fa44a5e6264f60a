// What the shell costs the CPU: a frame of the home menu while its list of toys is flicked
// (layout, scrolling, the views' hooks and the UI's draw submission to the null renderer), and
// the work of a toy's load by build index up to its scene being in (the loading overlay's
// one-second minimum is time, not work, and is left out).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"
#include "shell/boot/BootMgr.h"
#include "shell/boot/BootScene.h"
#include "shell/home/HomeScene.h"
#include "shell/home/StartView.h"
#include "shell/home/ToyCatalogue.h"
#include "shell/loading/LoadingSceneMgr.h"
#include "shell/views/ViewMgr.h"

namespace {

constexpr int kToyIndex = 2;

// The game as it boots on a 1080 x 1920 phone, with the null renderer drawing nothing but still
// taking every draw; home menu up. `toys` tiles fill the menu.
struct ShellRig {
    tb::MemoryPrefsStore prefs;
    tb::Engine engine{[] {
        tb::EngineOptions o;
        o.screenWidth = 1080;
        o.screenHeight = 1920;
        return o;
    }()};

    explicit ShellRig(
        int toys, const tb::SceneBuilder& toyScene = [](tb::Scene&) {}) {
        tb::Prefs::SetStore(&prefs);
        BootMgr::SetKeepLog(false);
        tb::RenderSystem::Install(engine, tb::RenderSystem::Backend::Null);
        tb::TweenSystem::Install(engine);
        tb::UiSystem::Install(engine);
        // The catalogue's own pictures, over and over.
        std::vector<tb::SdfPicture> pictures;
        for (const toykit::ToyManifest* toy : tamblo::Catalogue()) pictures.push_back(toy->tile);
        std::vector<ToyEntry> entries;
        for (int i = 0; i < toys; ++i) {
            ToyEntry toy;
            toy.displayName = "Toy " + std::to_string(i + 1);
            toy.sceneName = "Toy";
            toy.buildIndex = kToyIndex;
            toy.feedsCalmMeter = i % 3 == 0;
            if (ToyCatalogue::LockedAt(static_cast<size_t>(i))) toy.lockName = "unlock_" + std::to_string(i);
            toy.picture = pictures[static_cast<size_t>(i) % pictures.size()];
            entries.push_back(toy);
        }
        ToyCatalogue::Set(entries);
        engine.Scenes().Register(0, "Boot", BuildBootScene);
        engine.Scenes().Register(1, "Home", BuildHomeScene);
        engine.Scenes().Register(kToyIndex, "Toy", toyScene);
        engine.Scenes().LoadScene(0);
        RunUntil([this] { return Home() && Home()->isShow && !Loading()->OverlayShowing(); });
    }
    ~ShellRig() {
        engine.Shutdown();
        ToyCatalogue::Set({});
        tb::Prefs::SetStore(nullptr);
    }

    StartView* Home() const {
        ViewMgr* views = tb::FindObjectOfType<ViewMgr>();
        return views ? views->View<StartView>(ViewIndex::StartView) : nullptr;
    }
    LoadingSceneMgr* Loading() const { return tb::FindObjectOfType<LoadingSceneMgr>(); }
    template <class Done>
    void RunUntil(Done done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) engine.Frame();
    }
};

void BM_HomeMenuFrame(benchmark::State& state) {
    ShellRig rig(static_cast<int>(state.range(0)));
    tb::ScrollRect* scroll = rig.Home()->scrollRect.Get();
    float direction = 1;
    int frames = 0;
    for (auto _ : state) {
        // A flick every half second, alternating up and down, so the list never comes to rest.
        if (frames++ % 30 == 0) {
            scroll->SetVelocity({0, 2500 * direction});
            direction = -direction;
        }
        rig.engine.Frame();
    }
    state.counters["tiles"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HomeMenuFrame)->Arg(3)->Arg(80)->Unit(benchmark::kMicrosecond);

// A toy of a few hundred objects, the size of the small toys, built when its scene comes in.
void SmallToyScene(tb::Scene&) {
    tb::SceneObject* root = tb::SceneObject::Create("Toy");
    for (int i = 0; i < 300; ++i) tb::SceneObject::Create("Piece" + std::to_string(i), &root->GetTransform());
}

void BM_ToyLoadByIndex(benchmark::State& state) {
    ShellRig rig(3, SmallToyScene);
    for (auto _ : state) {
        rig.Loading()->LoadSceneByIndex(kToyIndex);
        rig.RunUntil([&rig] { return rig.engine.Scenes().ActiveScene().Name() == "Toy"; });
        state.PauseTiming();
        // The overlay's minimum second, then back home: time, not the switch's work.
        rig.RunUntil([&rig] { return !rig.Loading()->OverlayShowing(); });
        rig.Loading()->LoadSceneByIndex(1);
        rig.RunUntil([&rig] {
            return rig.engine.Scenes().ActiveScene().Name() == "Home" && !rig.Loading()->OverlayShowing();
        });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToyLoadByIndex)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same for every toy of the game's own table, each loaded as if it had a build index.
void BM_GameToyLoad(benchmark::State& state) {
    const std::vector<ToyEntry> toys = tamblo::ToyEntries();
    const auto which = static_cast<size_t>(state.range(0));
    if (which >= toys.size()) {
        state.SkipWithError("no such toy in this build");
        return;
    }
    tb::SceneBuilder builder;
    for (const tamblo::SceneRow& row : tamblo::SceneTable()) {
        if (row.name == toys[which].sceneName) builder = row.build;
    }
    ShellRig rig(3, builder);
    state.SetLabel(toys[which].sceneName);
    for (auto _ : state) {
        rig.Loading()->LoadSceneByIndex(kToyIndex);
        rig.RunUntil([&rig] { return rig.engine.Scenes().ActiveScene().Name() == "Toy"; });
        state.PauseTiming();
        rig.RunUntil([&rig] { return !rig.Loading()->OverlayShowing(); });
        rig.Loading()->LoadSceneByIndex(1);
        rig.RunUntil([&rig] {
            return rig.engine.Scenes().ActiveScene().Name() == "Home" && !rig.Loading()->OverlayShowing();
        });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameToyLoad)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
