#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Collider;
}

namespace Game_PopItDice {

class PlayerChess;

// One bubble of a half. A pop counts against the turn, switches its collider off (so the pointer
// ray passes through to what lies behind) and squashes the dome flat and through in a fifth of a
// second; when the squash ends the half counts the bubble as gone.
class BubbleChess : public tb::Component {
public:
    // The squash runs t from 0 past 1 at this many units per second.
    static constexpr float kSquashRate = 5.0f;
    // The smallest z scale the squash shows on its way through flat.
    static constexpr float kFlattest = 0.01f;

    bool isChanged = false;
    tb::Ref<tb::Transform> thisTrans;
    tb::Ref<tb::Collider> col;
    tb::Ref<PlayerChess> playerChess;

    void OnInit(PlayerChess* owner);
    // Pops the bubble for `playerTurn`; false when it is popped already or belongs to the other half.
    bool OnBubble(const std::string& playerTurn);
    void OnCompleteChange();

    // The local z scale at squash time t: 1 at rest, through 0 at t = 1/6, to -5 (turned inside
    // out and deepened) at t = 1.
    static float SquashScale(float t);

    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Routine Squash();
};

}  // namespace Game_PopItDice
