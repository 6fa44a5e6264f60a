#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game_PopItDice {

class PlayerChess;

// The root of a board template: its two halves, set up on the board's first frame, and the
// bubbles per half that the human progress bars count against. The template also holds "Middle"
// (the pivot that tilts toward a pop) and "MiddlePoint" (where the dice are thrown).
class BoardChess : public tb::Component {
public:
    static constexpr const char* kMiddle = "Middle";
    static constexpr const char* kMiddlePoint = "MiddlePoint";

    tb::Ref<PlayerChess> _chess_1;
    tb::Ref<PlayerChess> _chess_2;
    int numberBubbles = 0;

    void Start() override;
    // Sets the halves up now, if their first frame has not done it yet.
    void Setup();
    // The computer pops `number` bubbles of half 2, then calls `callback`.
    void OnPlayAI(int number, std::function<void()> callback);

    void DumpFields(nlohmann::json& out) const override;

private:
    bool setUp_ = false;
};

}  // namespace Game_PopItDice
