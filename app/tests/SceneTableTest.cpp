/*
 * Checks the scene table against the menu's toys, the printed scene list and the lookup of start
 * scenes. Nothing is loaded or played: the tests read only tables and text, and a failure names
 * the row or line at fault where it can.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/SceneTable.h"
#include "shell/home/ToyCatalogue.h"

namespace tamblo {
namespace {

TEST(SceneTable, TheFirstFourToysAreOpenAndEveryFifthWaitsBehindARewardedAd) {
    const std::vector<ToyEntry> toys = ToyEntries();
    // Five is the smallest count that includes a locked toy, so the loop cannot pass without
    // meeting one.
    ASSERT_GE(toys.size(), 5u);
    std::set<std::string> lockNames;
    for (size_t i = 0; i < toys.size(); ++i) {
        // Counted from one: indexes 0 to 3 are open, and index 4 gives 5 % 5 == 0 and is locked.
        EXPECT_EQ(toys[i].Locked(), (i + 1) % 5 == 0) << toys[i].sceneName;
        if (toys[i].Locked()) {
            EXPECT_TRUE(lockNames.insert(toys[i].lockName).second) << "lock names are unique";
        }
    }
}

TEST(SceneTable, EveryToyIsAScene) {
    std::set<std::string> scenes;
    // Insert reports false for a name already in the set, so this loop also fails on duplicate
    // rows.
    for (const SceneRow& row : SceneTable()) EXPECT_TRUE(scenes.insert(row.name).second) << row.name;
    for (const ToyEntry& toy : ToyEntries()) {
        EXPECT_TRUE(scenes.count(toy.sceneName)) << toy.sceneName;
        EXPECT_FALSE(toy.displayName.empty()) << toy.sceneName;
    }
}

// What a player sees of the list: menu titles, no build index of -1, the demos marked.
TEST(SceneTable, TheSceneListNamesEachSceneWithItsTitleAndMarksTheDevelopersOnes) {
    const std::string text = SceneListText();
    EXPECT_EQ(text.find("-1"), std::string::npos) << text;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);  // the heading
    std::size_t rows = 0;
    for (; std::getline(lines, line); ++rows) {
        // Keeps a surplus line from indexing past the table; a list that is too short is caught by
        // the count after the loop.
        ASSERT_LT(rows, SceneTable().size()) << line;
        const SceneRow& row = SceneTable()[rows];
        // The spaces on both sides make the whole name match, so Game_6 would not pass for
        // Game_63.
        EXPECT_NE(line.find("  " + row.name + " "), std::string::npos) << line;
        if (row.toy) {
            EXPECT_NE(line.find(std::string(row.toy->title)), std::string::npos) << line;
        }
        EXPECT_EQ(line.find("developer") != std::string::npos, IsDeveloperScene(row)) << line;
        // For index 0 and the name Boot the line must hold " 0  Boot".
        if (row.buildIndex >= 0) {
            EXPECT_NE(line.find(" " + std::to_string(row.buildIndex) + "  " + row.name), std::string::npos)
                << line;
        }
    }
    EXPECT_EQ(rows, SceneTable().size());
    EXPECT_TRUE(IsDeveloperScene(*FindSceneRow("render-demo")));
    EXPECT_FALSE(IsDeveloperScene(*FindSceneRow("Game_63")));
    EXPECT_FALSE(IsDeveloperScene(*FindSceneRow("Home")));
}

TEST(SceneTable, StartScenesAreFoundByNameOrByABuildIndexOfZeroOrMore) {
    ASSERT_NE(FindSceneRow("0"), nullptr);
    EXPECT_EQ(FindSceneRow("0")->name, "Boot");
    EXPECT_EQ(FindSceneRow("1")->name, "Home");
    EXPECT_EQ(FindSceneRow("Game_63")->name, "Game_63");
    EXPECT_EQ(FindSceneRow("-1"), nullptr) << "-1 is no scene's index";
    // Names match only in their exact case.
    EXPECT_EQ(FindSceneRow("game_63"), nullptr);
    EXPECT_EQ(FindSceneRow(""), nullptr);
}

}  // namespace
}  // namespace tamblo
