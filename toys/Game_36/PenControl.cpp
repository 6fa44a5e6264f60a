/*
 * Clicks the pen in a cycle: Update turns a press into a plunger tween, the tween's end calls
 * Clicked, and Clicked flips isOpen and clears isChange. That flag is raised from the tap to the
 * end of the tween and locks out further taps. LateUpdate derives the tip's place from wherever
 * the plunger stands.
 */
#include "toys/Game_36/PenControl.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_36 {

void PenControl::Start() {
    if (!tran) tb::LogError("Game_36: the pen has no plunger to click; taps do nothing");
    // Kept once as the base for LateUpdate, so that its offsets do not add up from frame to frame.
    if (tb::Transform* t = tip.Get()) tipRest_ = t->LocalPosition();
    if (tb::Text* text = _txtNumber.Get()) text->SetText(std::to_string(number));
}

void PenControl::Update() {
    // Runs ahead of the early returns so that the press tracker is updated on each frame, those of
    // a click included.
    press_.Update();
    if (!press_.Down() || isChange) return;
    tb::Transform* t = tran.Get();
    if (!t) return;
    isChange = true;
    const bool wasOpen = isOpen;
    // The pen is held through Weak because the scene can be left before the tween ends.
    tb::Tweens::Move(*t, wasOpen ? kClosed : kOpen, kClickSeconds)
        .OnComplete(toykit::Weak(this, [wasOpen](PenControl& pen) { pen.Clicked(wasOpen); }));
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), audioClip);
    toykit::ToyFeedback::HapticTap();
}

void PenControl::Clicked(bool wasOpen) {
    if (wasOpen) {
        isOpen = false;
    } else {
        ++number;
        if (tb::Text* text = _txtNumber.Get()) text->SetText(std::to_string(number));
        isOpen = true;
    }
    isChange = false;
}

void PenControl::LateUpdate() {
    tb::Transform* t = tran.Get();
    tb::Transform* point = tip.Get();
    if (!t || !point) return;
    // The refill rides the plunger's stroke: all the way in, it stands out of the nose.
    const float pressed = (kClosed.y - t->Position().y) / (kClosed.y - kOpen.y);
    point->SetLocalPosition(tipRest_ - tb::Vector3(0.0f, tipTravel * pressed, 0.0f));
}

void PenControl::DumpFields(nlohmann::json& out) const {
    out["number"] = number;
    out["isOpen"] = isOpen;
    out["isChange"] = isChange;
}

}  // namespace Game_36
