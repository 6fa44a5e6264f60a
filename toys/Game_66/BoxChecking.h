#pragma once

#include "platform/engine/Component.h"

namespace Game_66 {

// On the trigger box round the cutting area: an item (tagged "Item", with a parent) that leaves
// it asks the slicer for a fresh item in 3 s. Objects on their way out (an item replaced by its
// halves) do not count as leaving.
class BoxChecking : public tb::Component {
public:
    void OnTriggerExit(tb::Collider& other) override;
};

}  // namespace Game_66
