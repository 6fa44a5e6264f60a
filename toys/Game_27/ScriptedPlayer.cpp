#include "toys/Game_27/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_27/BlockPuzzle.h"
#include "toys/Game_27/NumberPuzzle2.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_27 {

void ScriptedMove(toykit::ToyPlayer& p) {
    const std::vector<BlockPuzzle*> tiles = tb::FindObjectsOfType<BlockPuzzle>();
    if (tiles.empty()) {
        p.Idle();
        return;
    }
    BlockPuzzle* tile = p.OneOf(tiles);
    const tb::Vector2 from = p.hand.ScreenPointOf(tile->Owner());
    const float reach = p.Between(40.0f, 220.0f);
    tb::Vector2 way = p.OneOf(std::vector<tb::Vector2>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.6f}});
    const bool flick = p.Chance(0.35f);
    p.hand.Swipe(from, from + way * reach, flick ? p.Between(0.06f, 0.15f) : p.Between(0.4f, 1.2f));
    p.hand.StepSeconds(p.Between(0.2f, 1.2f));
    ++p.tally[flick ? "flicks" : "drags"];
}

void ScriptedFlatMove(toykit::ToyPlayer& p) {
    const NumberPuzzle2* puzzle = tb::FindObjectOfType<NumberPuzzle2>();
    if (!puzzle || puzzle->numberPuzzles.empty()) {
        p.Idle();
        return;
    }
    const tb::Transform* tile = p.OneOf(puzzle->numberPuzzles).Get();
    if (!tile) {
        p.Idle();
        return;
    }
    const tb::Vector2 from = p.hand.ScreenPointOf(tile->Owner());
    const tb::Vector2 to = p.Near(from, p.Between(30.0f, 200.0f));
    p.hand.Swipe(from, to, p.Between(0.1f, 0.8f));
    p.hand.StepSeconds(p.Between(0.1f, 0.6f));
    ++p.tally["flat drags"];
}

}  // namespace Game_27
