// The soak runner against small toys made to leak in one way each: every leak must be reported
// where it happens, and a toy that keeps nothing must pass.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "toys/kit/ToyManifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySoak.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

// What the leaky toys keep; reset by each test.
std::vector<int>& ClassWideHandlers() {
    static std::vector<int> handlers;
    return handlers;
}

// The object names given here make up the path "ToyCanvas/Button" that PlayQuietly clicks, so the
// two must change together.
void BuildWithAButton(tb::Scene&) {
    tb::Canvas* canvas = ToyUi::MakeCanvas("ToyCanvas");
    ToyUi::PictureButton("Button", &canvas->GetTransform(), {0, 0}, 200, tb::Color::white(), nullptr);
}

void PlayQuietly(ToyPlayer& p) {
    p.Click("ToyCanvas/Button");
    p.Idle();
}

void BuildAndSubscribe(tb::Scene& scene) {
    BuildWithAButton(scene);
    // One entry per build, in a list that no scene load empties: the count stays level within a
    // visit and reaches 3 after three visits.
    ClassWideHandlers().push_back(1);  // and never taken out
}

void PlayAndLitter(ToyPlayer& p) {
    PlayQuietly(p);
    // Runs on every call of the play, so the crumbs already pile up within a single visit.
    tb::SceneObject::Create("Crumb");
}

void BuildAndLeaveSomethingBehind(tb::Scene& scene) {
    BuildWithAButton(scene);
    tb::SceneObject* keep = tb::SceneObject::Create("Keepsake");
    // Taken out of the scene's care, the object survives the unload, and each further visit adds
    // another one.
    tb::Engine::Current()->Scenes().DontDestroyOnLoad(keep);
}

void PlayIntoAWall(ToyPlayer& p) {
    // Goes straight to the hand, where a missing button stops the play; PlayRefused asks through
    // the player instead, which counts the refusal and carries on.
    p.hand.Click("ToyCanvas/NoSuchButton");
}

void PlayRefused(ToyPlayer& p) {
    p.Click("ToyCanvas/NoSuchButton");
    p.Idle();
}

// The expected messages quote these numbers: "visit 3" is the last of the three visits and "2 s of
// play" is playSeconds.
constexpr SoakLength kShort{.visits = 3, .warmSeconds = 1, .playSeconds = 2};

std::string Problems(const SoakReport& report) {
    std::string text;
    for (const std::string& problem : report.problems) text += problem + "\n";
    return text;
}

// Clearing first makes each soak count from zero, even when one test runs several. A handlers
// census passed in by the caller is overwritten.
SoakReport Soak(void (*build)(tb::Scene&), void (*play)(ToyPlayer&), SoakOptions options = {}) {
    ClassWideHandlers().clear();
    const ToyManifest toy{.scene = "SoakToy", .build = build, .play = play};
    options.handlers = [] { return Census{{"class-wide handlers", ClassWideHandlers().size()}}; };
    return RunSoak(toy, options, kShort);
}

TEST(ToySoak, AToyThatKeepsNothingPasses) {
    const SoakReport report = Soak(BuildWithAButton, PlayQuietly);
    EXPECT_TRUE(report.Passed()) << report;
    // Stricter than finding no growth: a count that fell between the visits would fail here too.
    EXPECT_EQ(report.firstVisit, report.lastVisit);
}

TEST(ToySoak, EachKindOfLeakIsReportedWhereItGrows) {
    const struct {
        const char* what;
        void (*build)(tb::Scene&);
        void (*play)(ToyPlayer&);
        std::vector<std::string> expected;
    } cases[] = {
        {"litter in play",
         BuildWithAButton,
         PlayAndLitter,
         {"visit 1, 2 s of play: scene objects grew", "visit 1, 2 s of play: live objects grew"}},
        {"a handler per visit",
         BuildAndSubscribe,
         PlayQuietly,
         {"visit 3 against the first: class-wide handlers grew from 1 to 3",
          "left behind after visit 3: class-wide handlers grew from 1 to 3"}},
        {"an object outliving the scene",
         BuildAndLeaveSomethingBehind,
         PlayQuietly,
         {"visit 3 against the first: scene objects grew", "left behind after visit 3: live objects grew"}},
    };
    for (const auto& c : cases) {
        const std::string problems = Problems(Soak(c.build, c.play));
        // Matched as substrings, so most rows leave the counts open; only the handler row pins
        // them, at one entry per visit.
        for (const std::string& expected : c.expected)
            EXPECT_NE(problems.find(expected), std::string::npos) << c.what << ":\n" << problems;
    }
}

TEST(ToySoak, APlayThatStopsTheDriverOrNeverGetsAnywhereFails) {
    EXPECT_NE(Problems(Soak(BuildWithAButton, PlayIntoAWall)).find("the play stopped: "), std::string::npos);
    const std::string refused = Problems(Soak(BuildWithAButton, PlayRefused));
    EXPECT_NE(refused.find("clicks on buttons the toy should take were refused"), std::string::npos)
        << refused;
    EXPECT_NE(refused.find("the play never got to clicks"), std::string::npos) << refused;
    // PlayQuietly does click, so "clicks" is met and only "games ended" is left to be reported.
    EXPECT_NE(Problems(Soak(BuildWithAButton, PlayQuietly, {.milestones = {"clicks", "games ended"}}))
                  .find("the play never got to games ended"),
              std::string::npos);
    // Calls RunSoak directly because Soak always fills in a play, and this toy must have none.
    EXPECT_NE(Problems(RunSoak(ToyManifest{.scene = "NoPlayer", .build = BuildWithAButton}, {}, kShort))
                  .find("NoPlayer has no scripted player"),
              std::string::npos);
}

}  // namespace
}  // namespace toykit
