#pragma once

#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Transform;
}  // namespace tb

namespace Game_50 {

class Tooth;

// The crocodile dentist: the player presses teeth one at a time, each sinking into the gum with a
// click, until the sore one, chosen at random each game, makes the jaw snap shut. A game ends with
// the bite, or once as many presses as there are safe teeth are made; 3 s later the teeth come up,
// the jaw opens and a new sore tooth is chosen. One bite and one reset a game.
class CrocodileController : public SingletonComponent<CrocodileController> {
public:
    static constexpr float kResetSeconds = 3.0f;
    static constexpr float kBiteSeconds = 0.1f;

    // Set in the scene.
    tb::Ref<tb::AudioSource> audioSource;
    tb::Ref<tb::Camera> mainCamera;
    std::vector<tb::Ref<Tooth>> tooths;
    float rangeCheck = 100.0f;
    int layerCheck = ~0;
    std::shared_ptr<tb::AudioClip> audioTooth;
    std::shared_ptr<tb::AudioClip> audioBite;
    // The upper jaw, which turns to bite.
    tb::Ref<tb::Transform> _crocodileTrans;
    // World Euler angles, open (taken on the first frame) and closed.
    tb::Vector3 defaultAngle;
    tb::Vector3 biteAngle;

    bool isComplete = false;
    int numberTouch = 0;

    void Start() override;
    void Update() override;
    void OnReset();
    void Bite();
    void PlayAudioTooth();
    void DumpFields(nlohmann::json& out) const override;

    // Games started, the first included.
    int Games() const { return games_; }
    bool ResetPending() const { return resetPending_; }

private:
    void ScheduleReset();

    toykit::ScenePress press_;
    bool resetPending_ = false;
    int games_ = 0;
};

}  // namespace Game_50
