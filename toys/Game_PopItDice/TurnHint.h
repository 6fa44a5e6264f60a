#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Image;
class Text;
}  // namespace tb

namespace Game_PopItDice {

class PopItDiceController;

// One play layout's sense of whose turn it is: the active player's card lights up and tells
// them what to do (roll, pop), the other card dims. It only reads the rules.
class TurnHint : public tb::Component {
public:
    // Per player (0 is player 1): the card's panel, its status line.
    std::array<tb::Ref<tb::Image>, 2> cards;
    std::array<tb::Ref<tb::Text>, 2> status;
    // Player 2 is the computer in this layout.
    bool computer = false;

    void Update() override;

    // What the card of `player` says in the rules' current state.
    static std::string StatusText(const PopItDiceController& rules, int player, bool computer);

private:
    std::array<std::string, 2> shown_;
    int lit_ = -2;
};

}  // namespace Game_PopItDice
