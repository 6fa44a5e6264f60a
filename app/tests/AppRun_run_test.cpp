#include <gtest/gtest.h>

#include <string>

#include "services/testing/GameProcess.h"

namespace tamblo {
namespace {

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The executable prints the failure itself (the log may be off after boot), and only once.
TEST(AppRun, AFailingScriptStepIsPrintedOnceWithItsFileLineAndReason) {
    GameProcess game("app-run");
    const std::string script = game.WriteFile("steps.script", "frames 2\nclick Nowhere/Button\nframes 2\n");
    EXPECT_EQ(game.Run({"--script", script}), 3);
    const std::string out = game.Output();
    EXPECT_EQ(Count(out, script + ":2: no object 'Nowhere/Button'"), 1u) << out;
}

// A data folder that cannot be used is one line, with the reason and what it means for the run,
// not one from each writer (the folder, the store, the event log, the session count).
TEST(AppRun, AnUnusableDataFolderIsSaidOnce) {
    GameProcess game("app-run");
    const std::string file = game.WriteFile("not-a-folder", "a file where the data folder should be");
    EXPECT_EQ(game.Run({"--data-dir", file, "--frames", "60"}), 0);
    const std::string out = game.Output();
    EXPECT_EQ(Count(out, "[warning]"), Count(out, "[warning] Window:") + 1) << out;
    EXPECT_EQ(Count(out, file + " cannot be created (a file of that name is in the way)"), 1u) << out;
    EXPECT_EQ(Count(out, "could not be"), 0u) << out;
}

}  // namespace
}  // namespace tamblo
