#pragma once

#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace tamblo {

// One row per scene of the game: build index (-1 for scenes reached by name only), name, builder,
// and for toys their home-menu entry. Adding a toy touches its folder and one row here.
struct SceneRow {
    int buildIndex;
    std::string name;
    tb::SceneBuilder build;
};

const std::vector<SceneRow>& SceneTable();
void RegisterScenes(tb::SceneManager& scenes);

}  // namespace tamblo
