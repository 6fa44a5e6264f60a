#pragma once

namespace tb {
class Scene;
}

namespace Game_27 {

// The tiles' layer.
constexpr int kTileLayer = 8;
// A tile's side, and the cell it sits in (a little larger, so the tiles slide freely).
constexpr float kTile = 19.4f;
constexpr float kCell = 20.0f;

// Fifteen maple tiles in a 4 x 4 walnut frame seen from above, the bottom-right cell empty.
// "Puzzle" carries the game; the tiles are "Puzzle/Tiles/Tile_<k>" (cell k, row by row from the
// top left), each with its number on "Label".
void BuildScene(tb::Scene& scene);

// The flat board: fifteen pastel tiles on a lilac tray seen straight on, dragged freely in 2D
// ("FlatPuzzle" carries the game; the tiles are "Board/Tiles/Tile_<k>", labelled in order).
inline constexpr const char* kFlatScene = "Game_27_Flat";
void BuildFlatScene(tb::Scene& scene);

}  // namespace Game_27
