#pragma once

namespace tb {
class Scene;
}

namespace Game_56 {

// A pastel wall with 6 x 8 balloons on it ("Wall/Balloon_<row>_<column>", row 0 at the bottom),
// the rows half a balloon apart so each hangs a little over the one behind it: lower rows stand
// nearer the camera, on layer 8. Seen straight on through an orthographic camera.
void BuildScene(tb::Scene& scene);

}  // namespace Game_56
