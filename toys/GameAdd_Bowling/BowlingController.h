#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ClassInstance.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace GameAdd_Bowling {

class BowlingBall;
class PinController;

// The lane's input and its rack check: a quick upward flick throws the ball, a slow sideways
// drag slides it across the lane (also while it rolls), and once every pin has gone the rack is
// dropped back in while input waits.
class BowlingController : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<BowlingBall> _bowlingBall;
    tb::Ref<PinController> _pinController;
    float _maxTimeToDrag = 0.25f;
    float _extendSpeed = 2.0f;
    float _rangeToChangeMoveBall = 30.0f;
    tb::Ref<tb::AudioSource> audioSource;
    std::vector<std::shared_ptr<tb::AudioClip>> _audioTriggerBall;

    bool isCanThrow = true;
    tb::Vector3 _deltaInputVector;
    float _timeInput = 0.0f;
    bool isDrag = false;

    // Set at the controller's first frame; empty once it is gone.
    static BowlingController* Instance() { return instance.Get(); }

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A pin hit something: one of the knocks, when sound is on. The impulse is not used.
    void OnPlaySoundEffect(float collisionPlaySound);
    // A swipe of `inputVector` pixels: throws when it points up by more than 10.
    void OnDragItem(tb::Vector3 inputVector);
    // The force a swipe throws with (zero when it does not throw).
    tb::Vector3 ThrowForce(tb::Vector3 inputVector) const;

    void DumpFields(nlohmann::json& out) const override;

private:
    static inline toykit::ClassInstance<BowlingController> instance;

    tb::Routine RackCheck();

    toykit::ScenePress press_;
    bool started_ = false;
    tb::RoutineHandle rackCheck_;
};

}  // namespace GameAdd_Bowling
