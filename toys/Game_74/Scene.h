#pragma once

namespace tb {
class Scene;
}

namespace Game_74 {

// The layer the pointer ray checks: the board's buttons.
constexpr int kButtonLayer = 8;

// The button board: glossy candy buttons, keys and rockers on a white panel, one board at a time
// ("Board/Buttons", "Board/Keys", "Board/Rockers"; their parts "Button_<k>", "Key_<k>/Cap",
// "Rocker_<k>/Cap"), chosen with the tabs ("ToyCanvas/Tabs/Tab_<name>").
void BuildScene(tb::Scene& scene);

}  // namespace Game_74
