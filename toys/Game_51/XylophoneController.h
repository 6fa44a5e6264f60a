#pragma once

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class Camera;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_51 {

// The xylophone in front of the camera: a finger on a bar rings it with a burst of sparks where
// it touched, and a finger sliding over the bars rings each as it reaches it. The swap buttons
// slide another xylophone in along the depth axis.
class XylophoneController : public SingletonComponent<XylophoneController> {
public:
    // Set in the scene.
    float _rangeCheck = 50.0f;
    int _layerCheck = 0;
    float _TimeSwitchXylophone = 0.5f;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::ParticleSystem> _parEffect;
    tb::Ref<tb::SceneObject> _xylophoneCurrent;

    tb::Ray _rayCheck;
    tb::RaycastHit _rayHit;
    // The bar under the finger since the last note; cleared when the finger lifts.
    tb::Ref<tb::Transform> _currentSelect;
    bool isChangeXyloPhone = false;

    // A swapped-out xylophone leaves to +kParkZ and waits at −kParkZ, both off screen.
    static constexpr float kParkZ = 12.0f;
    // Sparks thrown by each note.
    static constexpr int kSparks = 18;

    // Brings `xylophone` to the front, unless a swap is running or it is there already.
    void OnChangeXyloPhone(tb::SceneObject* xylophone);

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Touch(tb::Vector3 screenPoint);

    toykit::ScenePress press_;
    bool loggedBarless_ = false;
};

}  // namespace Game_51
