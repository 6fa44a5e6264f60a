#pragma once

#include <vector>

#include "toys/Game_PopItDice/BoardObjectData.h"

namespace Game_PopItDice {

// The entries of the board catalogue: one per board design, with its template and icon.
std::vector<BoardObjectData> BoardCatalogueEntries();

// Registers the "BoardData" resource (the catalogue asset) with the current engine; a later
// registration replaces it.
void RegisterBoardData();

}  // namespace Game_PopItDice
