#pragma once

#include "platform/engine/Component.h"

namespace Game_10 {

// On each tool: hands what the tool's trigger meets to the tool rack.
class ToolContact : public tb::Component {
public:
    void OnTriggerEnter(tb::Collider& other) override;
    void OnTriggerStay(tb::Collider& other) override;
};

}  // namespace Game_10
