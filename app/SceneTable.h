#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "shell/home/ToyEntry.h"
#include "toys/kit/ToyManifest.h"

namespace tamblo {

// One row per scene of the game: build index (-1 for scenes reached by name only), name, builder,
// and for toys the manifest their folder exports.
struct SceneRow {
    int buildIndex;
    std::string name;
    tb::SceneBuilder build;
    // Toys only: what the menu, the tour, the soak and the benchmarks read of the toy.
    const toykit::ToyManifest* toy = nullptr;
    // A room inside a toy (opened by the toy itself, never from the menu): the toy it belongs to.
    const toykit::ToyManifest* roomOf = nullptr;
};

// The toys of the home menu, in menu order: the catalogue in SceneTable.cpp, one line a toy.
std::span<const toykit::ToyManifest* const> Catalogue();
// The shell's scenes, the developers' demos, then one row per toy of the catalogue.
const std::vector<SceneRow>& SceneTable();
// The row `--scene` names: a build index (0 or more) or a scene name; null when there is none.
const SceneRow* FindSceneRow(std::string_view nameOrIndex);
// Scenes reached by name only that are not on the home menu (the demos) are for developers.
bool IsDeveloperScene(const SceneRow& row);
// What `--list-scenes` prints: every scene's name, its build index where it has one, and what it
// is (the toy's menu title; developer scenes marked).
std::string SceneListText();
// The toys of the table in menu order, with the lock policy applied: what the home menu lists.
std::vector<ToyEntry> ToyEntries();
// Registers every scene and hands the toys to the shell's catalogue.
void RegisterScenes(tb::SceneManager& scenes);

}  // namespace tamblo
