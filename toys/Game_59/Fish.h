#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Animator;
class Transform;
}  // namespace tb

namespace Game_59 {

// A fish crossing the tank: every frame it swims `_speed` along its own left axis (yaw 0 heads
// for −x, yaw 180 for +x). A "Hole" at either side takes it back to the controller's pool. A
// startle turns it about and makes it ten times faster, once a crossing.
class Fish : public tb::Component {
public:
    static constexpr float kStartle = 10.0f;

    float _speed = 3.0f;
    tb::Ref<tb::Transform> tran;
    int _direction = 1;
    bool isClick = false;
    tb::Ref<tb::Animator> _anim;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(tb::Collider& other) override;

    void Startle();
};

}  // namespace Game_59
