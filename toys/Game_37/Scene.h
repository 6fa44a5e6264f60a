#pragma once

namespace tb {
class Scene;
}

namespace Game_37 {

// The breathing guide: a teal-to-lavender backdrop, a glowing disc in the middle of the screen
// ("ToyCanvas/Circle") inside a faint ring it fills at the top of a breath, and the label under it
// ("ToyCanvas/Label"). The controller and the breaths' source sit on "Breath".
void BuildScene(tb::Scene& scene);

}  // namespace Game_37
