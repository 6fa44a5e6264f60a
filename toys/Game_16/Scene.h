#pragma once

namespace tb {
class Scene;
}

namespace Game_16 {

// The ambient mixer: a night-blue panel with a row per channel, an icon and a slider
// ("ToyCanvas/Panel/Row_<k>/Slider", k 0 to 6: sea, rain, fire, river, birds, night, keyboard),
// and the seven loops on "Mixer/<Channel>", all under the controller on "Mixer".
void BuildScene(tb::Scene& scene);

}  // namespace Game_16
