#pragma once

#include <memory>
#include <string>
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

namespace Game_27 {

// The numbered tiles in their frame, seen from above. The labels are dealt at random on the first
// frame; a dragged tile slides along the row or the column the finger moves along more, at
// `speed` times the finger's movement in the world since the last frame, and keeps its last
// velocity when let go. A hard knock clicks.
class NumberPuzzle : public tb::Component {
public:
    std::shared_ptr<tb::AudioClip> audioClip;
    tb::Ref<tb::AudioSource> audioSource;
    float rangeCheck = 200.0f;
    int layerCheck = 0;
    float speed = 1.5f;
    tb::Ref<tb::Camera> mainCamera;
    tb::Ref<tb::Transform> numberPuzzles;
    tb::Ref<tb::Transform> transActivities;
    tb::Ref<tb::Rigidbody> rigidActivities;
    tb::Vector3 posInput;
    std::vector<std::string> lstNumber;

    void Start() override;
    void Update() override;

    // The velocity a drag of `m` (the pointer's world movement since the last frame) gives a tile.
    static tb::Vector3 DragVelocity(tb::Vector3 m, float speed);
    void PlayClick();

    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Vector3 PointerWorld() const;
    toykit::ScenePress press_;
};

}  // namespace Game_27
