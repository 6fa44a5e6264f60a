#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Rigidbody;
class Transform;
}  // namespace tb

namespace toykit {
class ToyCounter;
}

namespace Game_28 {

class PetalScript;

// The flower, its petals its children. A petal pressed is held where it is; let go, a petal
// still on the flower is plucked: it falls with a soft rustle and the count goes up. Once every
// petal has been plucked, the next landing grows them all back.
class FlowerGame : public tb::Component {
public:
    // Set in the scene.
    float rangeCheck = 100.0f;
    int layerCheck = ~0;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audioClip;
    tb::Ref<toykit::ToyCounter> textAll;

    // Petals still on the flower.
    int numberPetal = 0;
    // The petal being held, and where it was grabbed (negated).
    tb::Ref<tb::Transform> tranActivities;
    tb::Ref<tb::Rigidbody> rigid_;
    tb::Vector3 rangeClick;
    std::vector<tb::Ref<PetalScript>> lstTrans;

    // Petals plucked since the scene opened; writing it shows it on the label.
    int NumberAll() const { return numberAll_; }
    void SetNumberAll(int value);

    void Start() override;
    void Update() override;
    // Something landed: with every petal plucked, the flower grows them back.
    void CheckEnd();
    void DumpFields(nlohmann::json& out) const override;

    // Times the flower has grown its petals back.
    int Regrowths() const { return regrowths_; }
    PetalScript* Held() const;

private:
    void LetGo();

    toykit::ScenePress press_;
    int numberAll_ = 0;
    int regrowths_ = 0;
};

}  // namespace Game_28
