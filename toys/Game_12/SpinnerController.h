#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"
#include "toys/kit/SpinRate.h"

namespace tb {
class Camera;
class Transform;
}  // namespace tb

namespace Game_12 {

// The fidget spinner: a flick round an arm sets the body spinning, as fast as the flick turned on
// average over its hold; a press on the hub drags the whole spinner, with a haptic tap every
// half second while it turns fast under the finger. Speeds are degrees per frame: the body turns
// by its speed each frame, whatever the frame's length.
class SpinnerController : public tb::Component {
public:
    static constexpr float kMaxSpeed = 65.0f;
    static constexpr float kVibrateAbove = 5.0f;

    // Set in the scene.
    float _inCreaseSpeed = 0.1f;
    float _deCreaseSpeed = 10.0f;
    float _timePerVibrate = 0.5f;
    float _rangeCheck = 25.0f;
    int _layerCheck = 0;
    tb::Ref<tb::Camera> _cameraMain;
    tb::Ref<tb::Transform> m_tran_Spinner;

    float _rotateSpeed = 0.0f;
    int direction = 1;
    float angleRotate_ = 0.0f;
    float timeClick = 0.0f;
    bool isClickSpinner = false;
    bool isClickMid = false;
    float timeVibrate = 0.0f;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void RayCheck(tb::Vector3 screenPoint);
    void FlickStep(tb::Vector3 pointer);
    void HubDrag(tb::Vector3 pointer);
    void Release();
    void SpinStep();
    // Where the spinning body is on screen: the flick's angles are taken about it, in pixels, as
    // the finger's are.
    tb::Vector2 HubOnScreen() const;

    toykit::ScenePress press_;
    toykit::SpinRate flick_;
    tb::Ref<tb::Transform> trans_;
};

}  // namespace Game_12
