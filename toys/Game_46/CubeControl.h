#pragma once

#include "platform/engine/Component.h"

namespace tb {
class AudioSource;
}

namespace Game_46 {

// The snap back of the joystick and the lever: an in-out flash of three strokes (there, most of
// the way back, there), fading. A flash ease with an even stroke count ends where it began, and
// the ease's default parameter rounds to two strokes, which left them leaning.
inline constexpr float kSpringStrokes = 3.0f;
inline constexpr float kSpringDecay = 0.6f;

// A control on the cube: it answers the controller's "Action" (a press on it) and "DeAction"
// (that press let go).
class CubeControl : public tb::Component {
public:
    void Awake() override;

    virtual void Action() {}
    virtual void DeAction() {}

protected:
    // The controller's source, which the controls share for their one-shots.
    static tb::AudioSource* SharedSource();
};

}  // namespace Game_46
