#pragma once

#include <memory>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioSource;
class Camera;
class Material;
class Texture;
class Transform;
}  // namespace tb

namespace Game_46 {

// The control cube: a press on a control (an object tagged "Item") is sent to it as "Action" and
// its release as "DeAction"; any other press turns the cube as the finger drags, speedRotate
// degrees per pixel, about world x and then world y.
class FixgetCubeController : public SingletonComponent<FixgetCubeController> {
public:
    // Set in the scene.
    float rangeCheck = 10.0f;
    int layerCheck = 0;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::Transform> fixgetTrans;
    float speedRotate = 2.0f;
    bool useRotate = true;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::Material> _mainMaterials;

    bool isRotate = false;
    bool isCheck = false;
    tb::Ref<tb::Transform> nowAction;
    tb::Vector3 posStart;

    void Update() override;

    // Bound to the skin buttons: shows `texture2D` on the cube, reported when it changes.
    void ChangeTexture2D(const std::shared_ptr<tb::Texture>& texture2D);

    void DumpFields(nlohmann::json& out) const override;

private:
    void PressTest();
    void TurningStep();
};

}  // namespace Game_46
