#pragma once

#include "platform/engine/Component.h"

namespace FireExti {

// On a fire: set once the spray has put it out, which is when it is counted. The fire's
// destruction waits for the end of the frame, and a frame may hold several physics steps, or
// the fire several colliders; each would find its size at 0 again and count it again.
class Flame : public tb::Component {
public:
    bool isOut = false;
};

}  // namespace FireExti
