#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game_PopItDice {

class BubbleChess;

// One half of the board: its owner's name, its bubbles, how many of them are still to finish
// squashing, and the computer's popping, which takes its bubbles in hierarchy order.
class PlayerChess : public tb::Component {
public:
    // Between two of the computer's pops, and before it hands the turn back.
    static constexpr float kAutoPopSeconds = 0.15f;

    std::string _PlayerName;
    // Bubbles whose squash has not ended yet; -1 before set-up.
    int numberTotalBubble = -1;
    std::vector<tb::Ref<BubbleChess>> bubbleChess;
    // Bubbles the computer has not popped yet, in hierarchy order.
    std::vector<tb::Ref<BubbleChess>> bubblesList;

    void OnInit(const std::string& namePlayer);
    bool OnCheckCanTouch(const std::string& playerTurn) const;
    // A bubble's squash has ended; the half that runs out of bubbles ends the game with a win.
    void OnCheckComplete();
    // The computer pops `number` bubbles, 0.15 s apart, then calls `callback` 0.15 s later; when
    // it runs out of bubbles the game ends with a loss instead and `callback` is never called.
    void OnPopAuto(int number, std::function<void()> callback);

    // "player 1" for "player_1": the label the end of the game carries.
    static std::string DisplayName(const std::string& playerName);

    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Routine PopAuto(int number, std::function<void()> callback);
    void RaiseComputerWins();
};

}  // namespace Game_PopItDice
