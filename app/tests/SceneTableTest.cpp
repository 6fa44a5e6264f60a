/*
 * Holds the scene table, the toy menu and the demo tour's script to one another, so that a toy
 * added in one place and forgotten in another fails here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/SceneTable.h"
#include "shell/home/ToyCatalogue.h"

namespace tamblo {
namespace {

// The `launch` lines of the demo tour.
std::set<std::string> TourLaunches() {
    // Names go into a set, so order and repeats do not count. A file that cannot be opened yields
    // an empty set, which fails the comparison as long as there are toys.
    std::ifstream in(TAMBLO_TOUR_SCRIPT);
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string step, name;
        if (words >> step >> name && step == "launch") names.insert(name);
    }
    return names;
}

TEST(SceneTable, TheDemoTourLaunchesEveryToyOfTheMenuAndNothingElse) {
    std::set<std::string> toys;
    for (const ToyEntry& toy : ToyEntries()) toys.insert(toy.sceneName);
    EXPECT_EQ(TourLaunches(), toys) << "scripts/tour.script needs a block per toy of the scene table";
}

TEST(SceneTable, TheFirstFourToysAreOpenAndEveryFifthWaitsBehindARewardedAd) {
    const std::vector<ToyEntry> toys = ToyEntries();
    ASSERT_GE(toys.size(), 5u);
    std::set<std::string> lockNames;
    for (size_t i = 0; i < toys.size(); ++i) {
        // Indices 4, 9, 14 and so on are locked, which leaves 0 to 3 open.
        EXPECT_EQ(toys[i].Locked(), (i + 1) % 5 == 0) << toys[i].sceneName;
        if (toys[i].Locked()) {
            EXPECT_TRUE(lockNames.insert(toys[i].lockName).second) << "lock names are unique";
        }
    }
}

TEST(SceneTable, EveryToyIsAScene) {
    std::set<std::string> scenes;
    // insert reports false for a name already present, so a duplicate scene fails.
    for (const SceneRow& row : SceneTable()) EXPECT_TRUE(scenes.insert(row.name).second) << row.name;
    for (const ToyEntry& toy : ToyEntries()) {
        EXPECT_TRUE(scenes.count(toy.sceneName)) << toy.sceneName;
        EXPECT_FALSE(toy.displayName.empty()) << toy.sceneName;
    }
}

}  // namespace
}  // namespace tamblo
