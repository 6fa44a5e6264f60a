#pragma once

namespace tb {
class Scene;
}

namespace TFan {

// A cream desk fan on a wooden desk, facing the camera: the swivelling head ("Fan", carrying the
// base, the neck, the motor, the cage, the blades "Fan/Blades" and the two push buttons
// "Fan/Buttons/fanOn" (green) and "Fan/Buttons/fanOff" (red) on the base's top).
void BuildScene(tb::Scene& scene);

}  // namespace TFan
