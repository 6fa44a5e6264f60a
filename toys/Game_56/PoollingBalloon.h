#pragma once

#include "platform/engine/Component.h"

namespace Game_56 {

// On a burst: every time it wakes it books one return, 2 s later, which puts its particle
// system back on the controller's idle list and puts it to sleep. A booking left from an earlier
// wake is replaced, never added to, so a burst goes back exactly once a use.
class PoollingBalloon : public tb::Component {
public:
    static constexpr float kReturnAfter = 2.0f;

    void OnEnable() override;
    // Books the return afresh: for a burst taken again while still in the air.
    void Book();

private:
    void Return();
};

}  // namespace Game_56
