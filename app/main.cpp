#include <malloc.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/SceneTable.h"
#include "app/TourScript.h"
#include "platform/automation/ScriptWriter.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Large blocks (render targets, the multisampled screen, meshes, pictures) come and go with
    // scenes. glibc raises its mmap threshold each time one is freed, so later ones land on the
    // heap, where they fragment and are never given back: a fixed threshold keeps them mapped.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tamblo::CommandLineResult parsed = tamblo::ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "tamblo: %s\n\n%s", parsed.error.c_str(), tamblo::UsageText().c_str());
        return 2;
    }
    const tamblo::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(tamblo::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.listScenes) {
        std::fputs(tamblo::SceneListText().c_str(), stdout);
        return 0;
    }
    if (!options.printScript.empty()) {
        std::string errors;
        const std::optional<tb::Script> script = tamblo::LoadGameScript(options.printScript, errors);
        if (!script) {
            std::fputs(errors.c_str(), stderr);
            return 2;
        }
        std::fputs(tb::FormatScript(*script).c_str(), stdout);
        return 0;
    }
    tamblo::Game game(options);
    if (!game.StartError().empty()) {
        std::fputs(game.StartError().c_str(), stderr);
        return 2;
    }
    const int code = game.Run();
    std::fputs(game.RunError().c_str(), stderr);
    return code;
}
