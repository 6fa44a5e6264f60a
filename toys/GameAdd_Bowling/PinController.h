#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace GameAdd_Bowling {

class Bowling;

// The rack, parent of the pins: once none of its pins is left it drops them all back in and, two
// seconds later, gives the lane back to the player.
class PinController : public tb::Component {
public:
    static constexpr float kEndLevelSeconds = 2.0f;

    std::vector<tb::Ref<Bowling>> bowlings;

    void Start() override;

    // With every pin gone: clears `isCanDrag` and resets the rack, calling `callBack` when play
    // may go on. With a pin still there, nothing.
    void OnReset(bool& isCanDrag, std::function<void()> callBack);
    tb::Routine DoEndLevel(std::function<void()> callBack);

    // A direct child of the rack is still active.
    bool AnyPinLeft() const;
};

}  // namespace GameAdd_Bowling
