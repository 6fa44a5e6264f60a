#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioSource;
}

namespace TFan {

// The fan's blades and motor: the speed runs toward its target at a steady rate, the blades turn
// by it and the hum's volume follows it. The buttons reach the live fan through `instance`.
class FanController : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::AudioSource> clickSound;
    tb::Ref<tb::AudioSource> fanSound;

    static inline toykit::ClassInstance<FanController> instance;

    float speed = 0.0f;  // degrees a second
    float maxSpeed = 2400.0f;
    float destSpeed = 0.0f;
    float acceleration = 500.0f;  // degrees a second, each second
    float z = 0.0f;               // the blades' angle, degrees in [0, 360)

    // Switch the live fan on or off, with a vibration and a click; a fan already so does nothing.
    static void FanOn();
    static void FanOff();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Switched();
};

}  // namespace TFan
