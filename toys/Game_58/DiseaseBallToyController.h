#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioSource;
class Camera;
class Material;
class Texture2D;
class Transform;
}  // namespace tb

namespace Game_58 {

// The plain bead ball, without a deforming skin: the beads near the finger swell (up to 0.35)
// and those farther off stay small, then shrink back when the finger lifts. It raises no stress
// event and asks for no banner. Its loop follows the sound switch, as every toy's sound does,
// through the toy kit's SoundSwitchFollower that its scene puts beside it.
class DiseaseBallToyController : public tb::Component {
public:
    static constexpr float kMovePixels = 10.0f;

    // Set in the scene.
    float speedRotate = 1.0f;
    float _rangeCheck = 30.0f;
    int _layerCheck = 0;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<tb::Ref<tb::Transform>> _tranBalls;
    std::shared_ptr<tb::Material> materialSquezzyBalls;
    std::shared_ptr<tb::Material> materialBalls;

    tb::Vector3 currentPos;
    tb::Vector3 _defaultScale{0.01f, 0.01f, 0.01f};

    void ChangeMa(const std::shared_ptr<tb::Texture2D>& texture2D);
    // clamp(0.35 / (0.9·d), 0.01, 0.35) on each axis, d the bead's distance to the finger.
    static float SwellScale(float distance);

    void Update() override;
};

}  // namespace Game_58
