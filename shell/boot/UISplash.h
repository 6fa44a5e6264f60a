#pragma once

#include "platform/engine/Component.h"

// A splash cover that hides itself: it counts its display time down while active and then
// deactivates its own object. Showing it again does not restart the count.
class UISplash : public tb::Component {
public:
    static constexpr float m_defaultTime = 4.0f;

    float timecout = m_defaultTime;  // seconds left
    bool isCout = true;              // the countdown runs

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;
};
