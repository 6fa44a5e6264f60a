/*
 * Builds one catalogue entry per board design and registers a factory that hands them out. Each
 * run of the factory creates a new object under the given parent and fills its BoardScriptObject
 * from the entries built at registration.
 */
#include "toys/Game_PopItDice/BoardCatalogue.h"

#include "platform/engine/SceneObject.h"
#include "toys/Game_PopItDice/BoardDesign.h"
#include "toys/Game_PopItDice/BoardIcon.h"
#include "toys/Game_PopItDice/BoardScriptObject.h"
#include "toys/Game_PopItDice/BoardTemplate.h"

namespace Game_PopItDice {

std::vector<BoardObjectData> BoardCatalogueEntries() {
    std::vector<BoardObjectData> entries;
    for (const BoardDesign& design : BoardDesigns()) {
        entries.push_back({MakeBoardTemplate(design), BoardIcon(design), design.name});
    }
    return entries;
}

void RegisterBoardData() {
    // The boards' meshes are made here, once, not at every game start.
    std::vector<BoardObjectData> entries = BoardCatalogueEntries();
    // The entries are captured by value because the factory outlives this function's local vector.
    tb::Resources::Register(BoardScriptObject::kResourcePath, [entries](tb::Transform* parent) {
        tb::SceneObject* asset = tb::SceneObject::Create(BoardScriptObject::kResourcePath, parent);
        asset->AddComponent<BoardScriptObject>()->datas = entries;
        return asset;
    });
}

}  // namespace Game_PopItDice
