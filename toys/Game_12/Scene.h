#pragma once

namespace tb {
class Scene;
}

namespace Game_12 {

// The collider layer the spinner's pointer ray looks at.
inline constexpr int kSpinnerLayer = 8;

// A three-arm fidget spinner lying face up on a grey desk mat, seen straight on through an
// orthographic camera: "Spinner" is the root the hub drags (with the controller), "Spinner/Body"
// the part that spins, its hub collider tagged "Spin" and each arm's collider on "Body/Arm_<i>".
void BuildScene(tb::Scene& scene);

}  // namespace Game_12
