/*
 * Keeps the game's scenes in one table and derives the rest from it: the lookup behind --scene,
 * the printed list, the home menu's toys and the engine's registrations. A scene added as a row
 * reaches all of these. Row order matters, as it sets the order of the menu and each toy's
 * position for the lock policy.
 */
#include "app/SceneTable.h"

#include <algorithm>

#include "app/demos/KitGalleryEffects.h"
#include "app/demos/PhysicsDemo.h"
#include "app/demos/RenderDemo.h"
#include "app/demos/UiDemo.h"
#include "platform/base/Str.h"
#include "platform/base/StringUtil.h"
#include "platform/engine/Engine.h"
#include "shell/boot/BootScene.h"
#include "shell/home/HomeScene.h"
#include "shell/home/ToyCatalogue.h"
#include "toys/GameAdd_Fluid/Scene.h"
#include "toys/Game_20/Scene.h"
#include "toys/Game_58/Scene.h"
#include "toys/Game_63/Scene.h"
#include "toys/Game_64/Scene.h"
#include "toys/Game_82/Scene.h"
#include "toys/Game_PopItDice/Scene.h"

namespace tamblo {

const std::vector<SceneRow>& SceneTable() {
    // Built on the first call and constant afterwards, so the row pointers FindSceneRow returns
    // stay valid while the program runs.
    static const std::vector<SceneRow> rows = {
        {0, "Boot", BuildBootScene},
        {1, "Home", BuildHomeScene},
        {-1, "render-demo", BuildRenderDemo},
        {-1, "physics-demo", BuildPhysicsDemo},
        {-1, "ui-demo", BuildUiDemo},
        {-1, "kit-gallery-effects", BuildKitGalleryEffectsScene},
        {-1, "GameAdd_Fluid", GameAdd_Fluid::BuildScene,
         ToyMenuEntry{"Fluid Paint", false, ToyIcon::PaintDrop}},
        {-1, "Game_63", Game_63::BuildScene, ToyMenuEntry{"Pop-It Sheet", false, ToyIcon::PopSheet}},
        {-1, "Game_64", Game_64::BuildScene, ToyMenuEntry{"Pop Board", false, ToyIcon::PopHeart}},
        {-1, "Game_PopItDice", Game_PopItDice::BuildScene,
         ToyMenuEntry{"Dice Duel", false, ToyIcon::TwoDice}},
        {-1, "Game_82", Game_82::BuildScene, ToyMenuEntry{"Squishies", true, ToyIcon::CatFace}},
        {-1, "Game_58", Game_58::BuildScene, ToyMenuEntry{"Stress Ball", true, ToyIcon::BeadBall}},
        {-1, "Game_20", Game_20::BuildScene, ToyMenuEntry{"Slime", false, ToyIcon::SlimeBlob}},
    };
    return rows;
}

const SceneRow* FindSceneRow(std::string_view nameOrIndex) {
    // Text that parses as a number is matched by index only, never by name: "1" finds Home. "-1"
    // finds nothing, though many rows carry that index, because it marks a scene without one.
    const std::optional<int> index = tb::ParseInt(nameOrIndex);
    for (const SceneRow& row : SceneTable()) {
        if (index ? (*index >= 0 && row.buildIndex == *index) : row.name == nameOrIndex) return &row;
    }
    return nullptr;
}

bool IsDeveloperScene(const SceneRow& row) {
    return row.buildIndex < 0 && !row.menu;
}

std::string SceneListText() {
    std::size_t width = 0;
    for (const SceneRow& row : SceneTable()) width = std::max(width, row.name.size());
    std::string text = "Scenes for --scene NAME (or its build index, where it has one):\n";
    for (const SceneRow& row : SceneTable()) {
        std::string what;
        if (row.menu)
            what = row.menu->displayName;
        else if (IsDeveloperScene(row))
            what = "(developer scene)";
        else if (row.buildIndex == 0)
            what = "(the game from the start; the default)";
        else if (row.buildIndex == 1)
            what = "(the home menu)";
        const std::string index = row.buildIndex >= 0 ? tb::Str(row.buildIndex) : std::string();
        // Indexes are right-aligned in two columns; the min keeps the unsigned subtraction from
        // wrapping on a longer index. Names are padded to the longest plus 2: with
        // kit-gallery-effects at 19 characters, Home gets 17 spaces.
        text += tb::Str("  ", std::string(2 - std::min<std::size_t>(index.size(), 2), ' '), index, "  ",
                        row.name, std::string(width - row.name.size() + 2, ' '), what, "\n");
    }
    return text;
}

std::vector<ToyEntry> ToyEntries() {
    std::vector<ToyEntry> toys;
    for (const SceneRow& row : SceneTable()) {
        if (!row.menu) continue;
        ToyEntry toy;
        toy.displayName = row.menu->displayName;
        toy.sceneName = row.name;
        toy.buildIndex = row.buildIndex;
        toy.feedsCalmMeter = row.menu->feedsCalmMeter;
        toy.icon = row.menu->icon;
        // Asked before push_back, so toys.size() is this toy's menu position counted from 0: Fluid
        // Paint is 0, Pop-It Sheet 1. Rows without a menu entry do not count.
        if (ToyCatalogue::LockedAt(toys.size())) toy.lockName = ToyCatalogue::LockNameFor(row.name);
        toys.push_back(std::move(toy));
    }
    return toys;
}

// Demos are registered too, so they can be loaded by name, while the catalogue gets the menu's
// toys alone. Game calls this before LoadFirstScene, which searches the same manager.
void RegisterScenes(tb::SceneManager& scenes) {
    for (const SceneRow& row : SceneTable()) scenes.Register(row.buildIndex, row.name, row.build);
    ToyCatalogue::Set(ToyEntries());
}

}  // namespace tamblo
