#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game_27 {

class NumberPuzzle;

// A wooden tile: a collision above the knock speed asks the puzzle it sits in to click.
class BlockPuzzle : public tb::Component {
public:
    // On the board's base and lid.
    static constexpr const char* kBedTag = "PuzzleBed";

    tb::Ref<NumberPuzzle> numberPuzzle;

    void OnCollisionEnter(const tb::Collision& collision) override;

    // The relative speed of the collision decides; exactly the knock speed stays quiet.
    static bool IsKnock(float relativeSpeed);
};

}  // namespace Game_27
