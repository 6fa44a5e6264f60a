#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace tb {
class AudioSource;
class Camera;
class Transform;
}  // namespace tb

namespace Game_46 {

// How a dial or a gear follows a finger round its centre on screen. The angle of the finger from
// the screen's up is unsigned (0 to 180), so its change takes its sign from the side of the centre
// the finger is on; within 20 pixels of the centre the dial does not turn. While the finger moves
// the dial's loop plays; a tenth of a second after it stops, the loop stops (a stopped loop gives
// its mixer voice back, and a whirr restarted from its head sounds no different from one resumed).
class DialStep {
public:
    static constexpr float kDeadZone = 20.0f;
    static constexpr float kHoldOff = 0.1f;

    // The finger's angle from the screen's up around `centre`, 0 to 180 degrees (0 when on it).
    static float AngleAt(tb::Vector2 centre, tb::Vector2 pointer);
    // What the wheel turns by for the finger at `pointer`, the last angle being `previous`.
    static float WheelChange(tb::Vector2 centre, tb::Vector2 pointer, float previous);

    // A press: the centre of `pivot` on screen and the finger's angle there.
    void Begin(const tb::Camera* camera, const tb::Transform* pivot, tb::Vector2 pointer);
    // One step: the wheel's change, and the loop started or paused (only when sound is on).
    float Step(tb::Vector2 pointer, float deltaTime, tb::AudioSource* loop);

private:
    tb::Vector2 centre_;
    tb::Vector2 lastPointer_;
    float previous_ = 0.0f;
    float holdOff_ = 0.0f;
};

}  // namespace Game_46
