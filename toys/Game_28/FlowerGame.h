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
class Text;
class Transform;
}  // namespace tb

namespace Game_28 {

class PetalScript;

// The flower, whose children are its petals. A press holds the petal under it where it is; the
// release plucks a petal still on the flower (the count goes up, a soft pop, and it falls), and
// once the last has gone and something lands the flower grows them all back.
class FlowerGame : public tb::Component {
public:
    float rangeCheck = 100.0f;
    int layerCheck = 0;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audioClip;
    tb::Ref<tb::Text> textAll;
    int numberPetal = 0;
    tb::Ref<tb::Transform> tranActivities;
    tb::Ref<tb::Rigidbody> rigid_;
    tb::Vector3 rangeClick;
    std::vector<tb::Ref<PetalScript>> lstTrans;
    // Where a plucked petal goes: a layer that meets the ground and fallen petals but not the
    // flower, so a petal falling past the lower petals drops clear of them (-1: it stays).
    int fallenLayer = -1;

    int NumberAll() const { return numberAll_; }
    void SetNumberAll(int value);

    void Start() override;
    void Update() override;

    // With every petal gone, all of them grow back (and a held one is let go).
    void CheckEnd();

    void DumpFields(nlohmann::json& out) const override;

private:
    void Pluck();
    void LetGo();

    int numberAll_ = 0;
    toykit::ScenePress press_;
};

}  // namespace Game_28
