#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game_27 {

class NumberPuzzle;

// A tile: a knock faster than kKnockSpeed clicks through the puzzle it belongs to.
class BlockPuzzle : public tb::Component {
public:
    static constexpr float kKnockSpeed = 5.0f;

    tb::Ref<NumberPuzzle> numberPuzzle;

    void OnCollisionEnter(const tb::Collision& collision) override;
};

}  // namespace Game_27
