/*
 * Runs the rounds of a tooth-pressing game. Update turns a press into a ray pick and passes it to
 * the tooth that was hit; Bite and PlayAudioTooth are the calls that can end a round. Both end it
 * through ScheduleReset, which queues a single OnReset, and that deals the next round.
 */
#include "toys/Game_50/CrocodileController.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_50/Tooth.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_50 {

void CrocodileController::Start() {
    if (tb::Transform* jaw = _crocodileTrans.Get()) {
        // Must be read before OnReset, which writes this angle back to the jaw.
        defaultAngle = jaw->EulerAngles();
    } else {
        tb::LogError("Game_50: the crocodile has no jaw to bite with; teeth still sink and click");
    }
    if (tooths.empty()) tb::LogError("Game_50: the crocodile has no teeth");
    OnReset();
}

void CrocodileController::Update() {
    // Runs before the early return, so the press state stays current while a finished round waits
    // for its reset.
    press_.Update();
    if (isComplete || !press_.Down()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::At(mainCamera.Get(), press_.Position(), rangeCheck, layerCheck, hit)) return;
    Tooth* tooth = toykit::PointerPick::Component<Tooth>(hit);
    if (!tooth) return;
    // Counted before the tooth reacts, because PlayAudioTooth tests this number to see whether the
    // round is over.
    --numberTouch;
    tooth->OnClick();
}

void CrocodileController::OnReset() {
    // Cleared first, so the new round can queue its own reset.
    resetPending_ = false;
    ++games_;
    const int count = static_cast<int>(tooths.size());
    const int sore = count > 0 ? tb::Random::Range(0, count) : -1;
    for (int i = 0; i < count; ++i) {
        if (Tooth* tooth = tooths[i].Get()) tooth->OnReset(i == sore);
    }
    // One less than the teeth, the sore one being left out: ten teeth allow nine presses.
    numberTouch = count - 1;
    isComplete = false;
    if (tb::Transform* jaw = _crocodileTrans.Get()) {
        // A bite still closing would otherwise finish after the jaw was opened.
        tb::Tweens::Kill(jaw);
        jaw->SetEulerAngles(defaultAngle);
    }
}

void CrocodileController::Bite() {
    if (isComplete) return;
    // Set before the tween starts, so Update takes no more presses and a second Bite does nothing.
    isComplete = true;
    if (tb::Transform* jaw = _crocodileTrans.Get()) {
        // The sound waits for the jaw to close. Without a jaw there is no tween to wait for, so
        // the other branch plays it at once.
        tb::Tweens::Rotate(*jaw, biteAngle, kBiteSeconds)
            .OnComplete(toykit::Weak(this, [](CrocodileController& c) {
                toykit::ToyFeedback::PlayOneShot(c.audioSource.Get(), c.audioBite);
            }));
    } else {
        toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioBite);
    }
    // The delay counts from the start of the bite, not from its end.
    ScheduleReset();
}

void CrocodileController::PlayAudioTooth() {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioTooth);
    // After a bite the reset is already queued, so this ends just the rounds where the safe
    // presses ran out.
    if (numberTouch <= 0 && !isComplete) ScheduleReset();
}

void CrocodileController::ScheduleReset() {
    // While a reset is pending the first timer stands, and later calls neither extend it nor add
    // another.
    if (resetPending_) return;
    resetPending_ = true;
    CallLater("OnReset", kResetSeconds, toykit::Weak(this, &CrocodileController::OnReset));
}

void CrocodileController::DumpFields(nlohmann::json& out) const {
    out["isComplete"] = isComplete;
    out["numberTouch"] = numberTouch;
    out["resetPending"] = resetPending_;
}

}  // namespace Game_50
