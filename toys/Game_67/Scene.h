#pragma once

namespace tb {
class Scene;
}

namespace Game_67 {

// The layer the pencil box's ray checks: the pencils.
constexpr int kPencilLayer = 8;

// The pencil box: a tin of pencils on a desk ("PencilBox" carries the controller; the tin is
// "Box" with its pencils "Box/Pencils/0" … "7"), the reset button "ToyCanvas/Tray/Reset".
void BuildScene(tb::Scene& scene);

// The colour strip: seven swatches ("StripCanvas/Strip/Swatch_<k>", k in solved order) on their
// ramp's gradient, the points above them ("StripCanvas/Points").
inline constexpr const char* kStripScene = "Game_67_Strip";
void BuildStripScene(tb::Scene& scene);

}  // namespace Game_67
