#pragma once

namespace tb {
class Scene;
}

namespace Game_21 {

// The layers the rays check: the wrap's bubbles, and the crushing room's props and table.
constexpr int kBubbleLayer = 8;
constexpr int kRoomLayer = 9;

// Between bubble centres across a row (under the dynamic charge's reach of 2) and between rows
// (the grenade's rows either side).
constexpr float kColumnStep = 1.9f;
constexpr float kRowStep = 2.14f;

inline constexpr const char* kRoomScene = "Game_21_Broken";

struct WrapOptions {
    // The first sheet's size; the others keep theirs.
    int columns = 7;
    int rows = 8;
    // The other two sheets, and the buttons and counter.
    bool allSheets = true;
    bool ui = true;
};

// Bubble wrap lying flat on grey felt, seen from above and in front: three sheets of clear, tinted
// wrap ("Wrap/Sheet_Clear", "Sheet_Mint", "Sheet_Rose"; bubbles "Bubble_<row>_<column>", row 0
// the farthest, column 0 on the left), the pop counter, the sheet buttons
// ("ToyCanvas/Sheets/Sheet_<name>") and the button to the crushing room
// ("ToyCanvas/Sheets/ButtonCrush").
void BuildScene(tb::Scene& scene);
void BuildWrap(const WrapOptions& options);

// The crushing room: cans, eggs and boxes on a workbench, a brick that is only in the way, and
// the way back to the wrap ("ToyCanvas/ButtonBack").
void BuildBrokenScene(tb::Scene& scene);

}  // namespace Game_21
