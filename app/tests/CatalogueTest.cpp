// What every toy of the catalogue must bring through its manifest, checked for each toy the
// catalogue lists, so a new toy is held to it by its line alone.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "app/TourScript.h"
#include "platform/automation/ScriptParser.h"
#include "shell/home/ToyIcons.h"
#include "shell/testing/PictureCoverage.h"

namespace tamblo {
namespace {

TEST(Catalogue, EveryToyNamesItsSceneTitleBuilderAndPicture) {
    // insert() returns false in its second member for a value already in the set, which is how a
    // scene or title used twice shows up.
    std::set<std::string_view> scenes, titles;
    for (const toykit::ToyManifest* toy : Catalogue()) {
        // An ASSERT, because the next line reads through the pointer: a null entry has to end the
        // test.
        ASSERT_NE(toy, nullptr);
        const std::string name(toy->scene);
        EXPECT_FALSE(toy->scene.empty());
        EXPECT_TRUE(scenes.insert(toy->scene).second) << name << " is listed twice";
        EXPECT_TRUE(titles.insert(toy->title).second) << name << ": two tiles read \"" << toy->title << "\"";
        EXPECT_FALSE(toy->title.empty()) << name;
        EXPECT_NE(toy->build, nullptr) << name;
        EXPECT_TRUE(toy->tile.Drawable()) << name << " has no tile picture of its own";
    }
}

// Each picture is painted at several sizes: 40 and 240 to compare how it scales, and 64 to compare
// it with the other toys' pictures.
TEST(Catalogue, EveryTilePictureFillsItsSquareInItsOwnColoursAndIsItsOwn) {
    std::set<std::string> names, pictures;
    for (const toykit::ToyManifest* toy : Catalogue()) {
        const std::string name(toy->scene);
        const PictureCoverage small = PictureCoverage::Of(*ToyIcons::Paint(toy->tile, 40));
        const PictureCoverage large = PictureCoverage::Of(*ToyIcons::Paint(toy->tile, 240));
        EXPECT_GT(large.opaque, 0.3) << name << "'s picture is a speck";
        EXPECT_EQ(large.edgeAlpha, 0) << name << "'s picture is cut off at the bitmap's edge";
        EXPECT_EQ(small.edgeAlpha, 0) << name;
        // A picture laid out in drawing units covers the same share of its square at both sizes. A
        // block fixed at 20 by 20 pixels would cover 400 of 1600 pixels at size 40 (0.25) but 400
        // of 57600 at size 240 (0.007), far outside the 0.04 allowed.
        EXPECT_NEAR(small.opaque, large.opaque, 0.04) << name << " is drawn in pixels, not drawing units";
        EXPECT_GE(large.hues, 2) << name << "'s picture mixes fewer than two colours";
        // Pictures share a sprite by name: two toys of one name would show one picture.
        EXPECT_TRUE(names.insert(std::string(toy->tile.name)).second) << name << ": " << toy->tile.name;
        auto bitmap = ToyIcons::Paint(toy->tile, 64);
        const auto* bytes = reinterpret_cast<const char*>(bitmap->Pixels());
        // The key is the whole bitmap, 64 * 64 * 4 = 16384 bytes. The length is passed because
        // pixel data may hold zero bytes, which would end a plain C string early.
        EXPECT_TRUE(pictures.insert(std::string(bytes, size_t(64) * 64 * 4)).second)
            << name << " repeats another toy's picture";
    }
    // This waits until after the loop, when the set holds the name of every toy's picture.
    const std::string star(ToyIcons::Fallback().name);
    EXPECT_FALSE(names.count(star)) << "a toy's picture is named like the fallback";
}

// The demo tour as the game runs it: every toy of the menu once, in menu order, each with pictures
// of its own.
TEST(Catalogue, TheDemoTourPlaysEveryToysOwnBlockInMenuOrder) {
    std::string errors;
    const std::optional<tb::Script> tour = LoadGameScript(TAMBLO_TOUR_SCRIPT, errors);
    ASSERT_TRUE(tour) << errors;
    std::vector<std::string> launched;
    std::map<std::string, std::set<std::string>> shotsOf;
    std::set<std::string> shots;
    std::string current;
    for (const tb::ScriptStep& step : tour->steps) {
        // The launched scene stays in current, so the screenshots that follow are filed under it
        // until the next launch.
        if (step.command == tb::ScriptCommand::Launch) launched.push_back(current = step.text);
        if (step.command != tb::ScriptCommand::Screenshot) continue;
        EXPECT_TRUE(shots.insert(step.text).second) << step.text << " is written twice";
        // A step carries a file name when it came out of a toy's tour block. A picture taken by
        // the tour script itself has none, so it must be unique but counts for no toy.
        if (!step.file.empty()) shotsOf[current].insert(step.text);
    }
    std::vector<std::string> catalogue;
    for (const toykit::ToyManifest* toy : Catalogue()) catalogue.emplace_back(toy->scene);
    // Comparing whole lists catches a toy that is missing, launched twice or out of order in one
    // check.
    EXPECT_EQ(launched, catalogue);
    for (const std::string& scene : catalogue) {
        // For a scene without pictures, operator[] adds an empty set, so this check fails and the
        // loop below has nothing to visit.
        EXPECT_FALSE(shotsOf[scene].empty()) << scene << "'s block takes no picture";
        for (const std::string& shot : shotsOf[scene])
            EXPECT_NE(shot.find(scene), std::string::npos) << shot << " is not named after " << scene;
    }
}

void PaintNothing(tb::SdfPainter&) {}
// By the usual sign of a distance function, a positive value everywhere means that no point lies
// inside the shape. The tour tests never paint these tiles.
float Nowhere(tb::Vector2) {
    return 1.0f;
}

constexpr toykit::ToyManifest kToyA{.scene = "ToyA",
                                    .title = "A",
                                    .tile = {"a", Nowhere, PaintNothing},
                                    .tour = "wait 1\nscreenshot ToyA.png\n"};
constexpr toykit::ToyManifest kToyB{
    .scene = "ToyB", .title = "B", .tile = {"b", Nowhere, PaintNothing}, .tour = "# B\ntap 1 2\n"};
constexpr toykit::ToyManifest kBroken{.scene = "Broken", .tour = "\nwait\n"};
constexpr toykit::ToyManifest kSilent{.scene = "Silent"};

// Flattens a script to one string per step, so a whole expansion can be compared, and printed on
// failure, as one list. The file and line prefix appears just for steps that name a file, which
// sets a toy's own steps apart from those the expansion adds.
std::vector<std::string> Lines(const tb::Script& script) {
    std::vector<std::string> out;
    for (const tb::ScriptStep& s : script.steps) {
        std::string where = s.file.empty() ? "" : s.file + ":" + std::to_string(s.line) + " ";
        switch (s.command) {
            case tb::ScriptCommand::Launch:
                out.push_back(where + "launch " + s.text);
                break;
            case tb::ScriptCommand::Click:
                out.push_back(where + "click " + s.text);
                break;
            case tb::ScriptCommand::Wait:
                // The cast drops any fraction, which is enough for the whole seconds used in these
                // scripts.
                out.push_back(where + "wait " + std::to_string(static_cast<int>(s.seconds)));
                break;
            case tb::ScriptCommand::Screenshot:
                out.push_back(where + "screenshot " + s.text);
                break;
            default:
                // Commands without a case of their own, here the ads, tap and quit steps, show up
                // by line number alone.
                out.push_back(where + "step at line " + std::to_string(s.line));
        }
    }
    return out;
}

TEST(TourScript, ATourLineBecomesEachToysLaunchBlockAndWayHome) {
    const toykit::ToyManifest* toys[] = {&kToyA, &kToyB};
    const std::string home = "click " + std::string(kTourHomeButton);
    std::vector<tb::ScriptError> errors;
    const tb::Script all =
        ExpandTour(tb::ParseScript("ads off\ntour\nquit", "t.script").ToScript(), toys, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Lines(all), (std::vector<std::string>{
                              "step at line 1", "launch ToyA", "ToyA tour block:1 wait 1",
                              "ToyA tour block:2 screenshot ToyA.png", home, "wait 2", "launch ToyB",
                              "ToyB tour block:2 step at line 2", home, "wait 2", "step at line 3"}));
    // Lines() leaves out the line of a launch, so it is checked here. Index 1 is the launch of
    // ToyA, and tour was the second line of the script.
    EXPECT_EQ(all.steps[1].line, 2) << "the launch stands for the tour line";

    // With a name after it, tour expands to that toy alone. The same errors list is passed again
    // and must still be empty.
    const tb::Script one = ExpandTour(tb::ParseScript("tour ToyB", "t.script").ToScript(), toys, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Lines(one),
              (std::vector<std::string>{"launch ToyB", "ToyB tour block:2 step at line 2", home, "wait 2"}));
}

TEST(TourScript, NamesThatAreNoToysAndBlocksThatDoNotParseAreRefusedWithTheirPlace) {
    const toykit::ToyManifest* toys[] = {&kToyA, &kBroken, &kSilent};
    std::vector<tb::ScriptError> errors;
    ExpandTour(tb::ParseScript("\ntour Nobody\ntour\n", "t.script").ToScript(), toys, errors);
    std::vector<std::string> messages;
    for (const tb::ScriptError& e : errors) messages.push_back(e.ToString());
    // A block that does not parse is reported at its own line. A toy without a block has no such
    // place, so the error names the tour line in the script.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "t.script:2: tour: no toy 'Nobody' in the catalogue",
                            "Broken tour block:2: expected 'wait <seconds>', got 'wait'",
                            "t.script:3: tour: Silent has no tour block",
                        }));
}

}  // namespace
}  // namespace tamblo
