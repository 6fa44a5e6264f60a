#include "app/StartupMarks.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"
#include "shell/loading/LoadingSceneMgr.h"

namespace tamblo {

namespace {

void Mark(const char* what, const tb::Engine& engine) {
    // The time of the mark is when the frame is on the screen, not when it was sent.
    if (tb::RenderSystem* render = tb::RenderSystem::Current()) render->Device().Finish();
    std::fprintf(stderr, "%s %lld %.3f\n", what, static_cast<long long>(engine.Clock().frameCount),
                 engine.Clock().time);
    std::fflush(stderr);
}

}  // namespace

void StartupMarks::InstallIfAsked(tb::Engine& engine) {
    const char* asked = std::getenv("TAMBLO_STARTUP_MARKS");
    if (!asked || !*asked) return;
    engine.AddSubsystem(std::make_unique<StartupMarks>());
}

void StartupMarks::ProcessInput(tb::Engine& engine) {
    if (!menu_) engine.WantScreenThisFrame();
}

void StartupMarks::Present(tb::Engine& engine) {
    if (menu_) return;
    // The first frame that shows anything of the game: the boot's loading overlay over the home
    // view, drawn by the UI.
    const tb::RenderSystem* render = tb::RenderSystem::Current();
    if (!firstFrame_ && render && render->Stats().overlayDrawCalls > 0) {
        firstFrame_ = true;
        Mark("first-frame", engine);
    }
    const LoadingSceneMgr* loading = tb::FindObjectOfType<LoadingSceneMgr>();
    if (firstFrame_ && loading && loading->isStart && !loading->OverlayShowing()) {
        menu_ = true;
        Mark("menu", engine);
    }
}

void StartupMarks::Shutdown(tb::Engine& engine) {
    std::fprintf(stderr, "end %lld %.3f\n", static_cast<long long>(engine.Clock().frameCount),
                 engine.Clock().time);
    std::fflush(stderr);
}

}  // namespace tamblo
