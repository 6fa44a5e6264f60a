#pragma once

namespace tb {
class Scene;
}

namespace Game_27 {

struct PuzzleOptions {
    // The flat board shown first.
    bool flat = false;
    // Tiles in the wooden frame; more than there are labels leaves the rest blank, as broken
    // scene data would.
    int woodenTiles = 15;
};

// Fifteen maple tiles in a walnut frame seen from above, and behind the tray's button a flat
// board of pastel tiles; the root ("Game_27") holds the knock's source and the room switch.
void BuildScene(tb::Scene& scene);
void BuildPuzzle(const PuzzleOptions& options);

}  // namespace Game_27
