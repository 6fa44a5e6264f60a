#pragma once

#include "platform/engine/Component.h"

namespace GameAdd_Football {

// The goalkeeper shuffles from post to post at a steady pace; its kinematic body blocks shots.
class GoalieScript : public tb::Component {
public:
    static constexpr float kSpeed = 4.5f;

    float maxX = 1.22f;
    float minX = -1.22f;
    bool moveLeft = true;

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace GameAdd_Football
