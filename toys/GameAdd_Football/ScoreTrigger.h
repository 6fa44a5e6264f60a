#pragma once

#include "platform/engine/Component.h"

namespace GameAdd_Football {

// The goal's trigger volume: every ball that enters it scores one.
class ScoreTrigger : public tb::Component {
public:
    void OnTriggerEnter(tb::Collider& other) override;
};

}  // namespace GameAdd_Football
