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

// The wooden puzzle: numbers dealt to the tiles at random on the first frame; a press on a tile
// drags it, each frame's finger movement setting its velocity along the row or the column the
// finger moves along more. The frame and the neighbours stop it; a hard knock clicks.
class NumberPuzzle : public tb::Component {
public:
    // A collision faster than this clicks.
    static constexpr float kKnockSpeed = 5.0f;

    // Set in the scene.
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
    // Labels not yet dealt.
    std::vector<std::string> lstNumber;

    NumberPuzzle();

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The velocity a drag of `m` (world units this frame) gives a tile: along x or along z only.
    tb::Vector3 DragVelocity(tb::Vector3 m) const;
    // Plays the click once, with sound on; several tiles meeting in one step click once.
    void PlayKnock();
    int Knocks() const { return knocks_; }

    void DumpFields(nlohmann::json& out) const override;

private:
    void Deal();
    tb::Vector3 PointerWorld() const;

    toykit::ScenePress press_;
    float lastKnockTime_ = -1.0f;
    int knocks_ = 0;
};

}  // namespace Game_27
