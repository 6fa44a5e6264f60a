#pragma once

#include "platform/engine/Component.h"

namespace Game_10 {

// On each tool: hands what the tool's trigger meets to the tool rack, and sets the tool's working
// sound by whether it is at work on the dirt: a file or a pick is heard only while it rubs, the
// drill whirrs idle and louder and a little lower as it cuts.
class ToolContact : public tb::Component {
public:
    // Set in the scene: the loop's volume and pitch, idle and at work.
    float idleVolume = 0.0f;
    float workVolume = 1.0f;
    float idlePitch = 1.0f;
    float workPitch = 1.0f;

    // It met dirt within the last moment.
    bool AtWork() const;

    void OnTriggerEnter(tb::Collider& other) override;
    void OnTriggerStay(tb::Collider& other) override;
    void Update() override;

private:
    void Touched(const tb::Collider& other);

    double lastWork_ = -1.0;
};

}  // namespace Game_10
