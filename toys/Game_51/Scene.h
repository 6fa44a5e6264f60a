#pragma once

namespace tb {
class Scene;
}

namespace Game_51 {

// The layer of the bars, which the controller's ray checks.
constexpr int kBarLayer = 8;

// The xylophone toy: "XylophoneToy" carries the controller; the xylophones are
// "Xylophone_Rainbow" (in front), "Xylophone_Pastel" and "Xylophone_Jewel" (parked at z = −12),
// their bars "Xylophone_<style>/Bars/Bar_<note>"; the swap buttons "ToyCanvas/Tray/Swap_<style>".
void BuildScene(tb::Scene& scene);

}  // namespace Game_51
