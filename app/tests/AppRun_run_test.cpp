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

}  // namespace
}  // namespace tamblo
