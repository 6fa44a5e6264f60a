#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/input/Touch.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioSource;
}

namespace TempleBlock {

// A wooden temple block whose first child is its mallet. Every tap strikes it: a knock, and the
// mallet swings down onto the block and back in 0.6 s, during which taps are ignored. Dragging
// the first finger sideways turns the block about the vertical, never past 120 degrees either way.
class MoveBlock : public tb::Component {
public:
    // The mallet's local turn at the bottom of its swing, and the time down (the same again back up).
    static constexpr tb::Vector3 kStrikeEuler{-15.0f, 0.0f, 0.0f};
    static constexpr float kStrikeSeconds = 0.3f;
    // Degrees of yaw per pixel of sideways drag, and how far the block may turn from facing front.
    static constexpr float kTurnPerPixel = -0.6f;
    static constexpr float kTurnLimit = 120.0f;

    // The first touch of the current frame.
    tb::Touch touch;
    // The block's own source, taken on its first frame.
    tb::Ref<tb::AudioSource> sound;
    // A strike is running.
    bool isTypeing = false;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    // The yaw a sideways drag of `dx` pixels asks for from `yaw` (read back in [0, 360)), in
    // (-180, 180]; the block takes it only within the limit.
    static float TurnedYaw(float yaw, float dx);

private:
    void Turn();
    void Strike();

    toykit::ScenePress press_;
};

}  // namespace TempleBlock
