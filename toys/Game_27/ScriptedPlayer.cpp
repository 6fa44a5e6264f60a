/*
 * Plays the toy at random, one move for each call. Of eight equally likely draws, three slide a
 * tile, one strokes a tile toward any point, one taps, one may press the board button and two
 * rest. For a slide on the wooden board the tiles' present positions are read anew to find the
 * gap, so no state is kept here between moves and tiles already pushed about do no harm.
 */
#include "toys/Game_27/ScriptedPlayer.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_27/PuzzleLayout.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_27 {

namespace {

using namespace Layout;
using tb::Vector2;

struct Cell {
    int column = 0, row = 0;
};

// Undoes the scene's cell placement. A tile at x = 30, z = -30 gives 70 / 20 = 3.5 both ways, so
// column 3, row 3. Floor is needed, not a bare cast: x = -45 gives -0.25, which must become -1,
// outside the board, and not 0.
Cell CellOf(tb::Vector3 p) {
    return {static_cast<int>(std::floor((p.x + kHalfInside) / kPitch)),
            static_cast<int>(std::floor((kHalfInside - p.z) / kPitch))};
}

// The tiles beside the wooden board's empty cell, with the way (screen right +x, up +y) to it.
struct Slide {
    std::string path;
    Vector2 way;
};
// Marks the cell under each tile's centre, then collects the tiles that share a side with an
// unmarked cell. While tiles are between cells two centres can fall in one cell, which leaves more
// than one cell empty; neighbours of each are then listed.
std::vector<Slide> SlidesIntoTheGap() {
    bool taken[kCells][kCells] = {};
    std::vector<std::pair<std::string, Cell>> tiles;
    for (int k = 1; k <= 15; ++k) {
        const std::string path = "Game_27/Wooden/Tiles/Tile_" + std::to_string(k);
        const tb::SceneObject* tile = tb::FindObject(path);
        if (!tile) continue;
        const Cell c = CellOf(tile->GetTransform().Position());
        // A tile outside the frame is passed over, as its cell would index past the end of
        // `taken`.
        if (c.column < 0 || c.row < 0 || c.column >= kCells || c.row >= kCells) continue;
        taken[c.column][c.row] = true;
        tiles.emplace_back(path, c);
    }
    std::vector<Slide> slides;
    for (int column = 0; column < kCells; ++column) {
        for (int row = 0; row < kCells; ++row) {
            if (taken[column][row]) continue;
            for (const auto& [path, c] : tiles) {
                // A sum of 1 means one step along a row or a column, never a diagonal. Rows count
                // downward and screen y upward, so `dr` changes sign: with the gap at (3, 3), the
                // tile at (3, 2) has dr = 1 and its way is (0, -1), down.
                const int dc = column - c.column, dr = row - c.row;
                if (std::abs(dc) + std::abs(dr) == 1)
                    slides.push_back({path, Vector2(static_cast<float>(dc), static_cast<float>(-dr))});
            }
        }
    }
    return slides;
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(8)) {
        case 0:
        case 1:
        case 2: {
            // A tile beside the gap pushed into it, slowly or with a flick (wooden board); on the
            // flat board any tile drawn anywhere.
            const bool flat = !toykit::ToyPlayer::Shown("Game_27/Wooden");
            // The flat board leaves the list empty, and an empty list selects the random flat tile
            // and direction below.
            const std::vector<Slide> slides = flat ? std::vector<Slide>{} : SlidesIntoTheGap();
            const int tile = 1 + p.Below(15);
            const Slide slide = slides.empty()
                                    ? Slide{"Game_27/Flat/FlatTiles/FlatTile_" + std::to_string(tile),
                                            Vector2(p.Between(-1.0f, 1.0f), p.Between(-1.0f, 1.0f))}
                                    : p.OneOf(slides);
            const tb::Vector2 from = p.PointOf(slide.path);
            const tb::Vector2 to = from + slide.way * p.Between(30.0f, 180.0f);
            // Between 2 and 17 steps for 30 to 180 units of travel: from under 2 units a step, a
            // slow push, up to 90, a hard flick.
            const int frames = 2 + p.Below(16);
            p.hand.PressAt(from);
            for (int i = 1; i <= frames; ++i)
                p.hand.DragTo(
                    tb::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            p.hand.Release();
            ++p.tally["drags"];
            break;
        }
        case 3: {
            // Any tile, straight or at a slant: most are held by their neighbours.
            const std::string path = toykit::ToyPlayer::Shown("Game_27/Wooden")
                                         ? "Game_27/Wooden/Tiles/Tile_"
                                         : "Game_27/Flat/FlatTiles/FlatTile_";
            p.Stroke(p.PointOf(path + std::to_string(1 + p.Below(15))), p.AnyPoint());
            break;
        }
        case 4:
            p.hand.Tap(p.AnyPoint());
            break;
        case 5:
            // Switches boards on a third of these draws, about one move in 24, so that each board
            // gets a run of play.
            if (p.Below(3) == 0 && p.TryClick("ToyCanvas/Tray/ButtonBoard")) ++p.tally["boards"];
            break;
        default:
            p.hand.StepSeconds(p.Between(0.3f, 1.5f));
    }
}

}  // namespace Game_27
