#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioSource;
class Transform;
}  // namespace tb

namespace Game_78 {

// A big screw in a block, turned by sideways swipes of the first finger: a swipe to the left turns
// it out and up, one to the right drives it in, between the heights of two stops, squeaking while
// it turns. Only touches drive it (a window's mouse is finger 0); a press begun on the UI does not.
class Game78_ScrewController : public tb::Component {
public:
    // Set in the scene.
    // The squeak, a loop.
    tb::Ref<tb::AudioSource> audioSource;
    // Turns about its own z axis, which points up out of the block.
    tb::Ref<tb::Transform> _skrewTran;
    // Their world heights are the screw's upper and lower stops.
    tb::Ref<tb::Transform> _pointUp;
    tb::Ref<tb::Transform> _pointDown;
    // Height per degree of turn, and degrees a second for a fully sideways swipe.
    float speedMove = 0.005f;
    float speedRotate = 360.0f;

    bool isInteractive = false;
    // The finger's position last frame, in pixels.
    tb::Vector3 previousInput;
    // Where the screw is: taken on the first frame, its height kept as it turns.
    tb::Vector3 posScrew;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Turn(tb::Vector3 position);
    void PauseSqueak();
};

}  // namespace Game_78
