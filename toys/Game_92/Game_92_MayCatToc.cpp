/*
 * Runs the clipper from one flag. Update flips isOn on a press, then acts only when the flag and
 * the playing state disagree, so Play, Stop and Slide are called on a change and not on every
 * frame. Tremble runs last and offsets the blade from the rest position that Start recorded, so
 * Start has to read it before the first Update.
 */
#include "toys/Game_92/Game_92_MayCatToc.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game_92 {

void Game_92_MayCatToc::Start() {
    if (!audioSource) tb::LogError("Game_92: the clipper has no buzz; it switches silently");
    if (!button) tb::LogError("Game_92: the clipper has no switch to slide");
    if (tb::Transform* b = blade.Get()) bladeRest_ = b->LocalPosition();
}

void Game_92_MayCatToc::Update() {
    press_.Update();
    if (press_.Down()) isOn = !isOn;

    tb::AudioSource* source = audioSource.Get();
    const bool playing = source ? source->IsPlaying() : shownOn_;
    if (isOn && !playing) {
        if (source) source->Play();
        Slide(posOn);
    } else if (!isOn && playing) {
        if (source) source->Stop();
        Slide(posOff);
    }
    Tremble();
}

void Game_92_MayCatToc::Slide(tb::Vector3 to) {
    // Set before the early return, so that without a source or a switch Update still sees the
    // change as done.
    shownOn_ = isOn;
    tb::Transform* t = button.Get();
    if (!t) return;
    // A tap can reverse the switch within the 0.1 seconds of a slide; two live moves would both
    // write its position.
    tb::Tweens::Kill(t);
    tb::Tweens::LocalMove(*t, to, kSlideSeconds);
}

void Game_92_MayCatToc::Tremble() {
    tb::Transform* t = blade.Get();
    if (!t) return;
    if (!isOn) {
        t->SetLocalPosition(bladeRest_);
        return;
    }
    // Two incommensurate fast waves: a shiver that never settles into a visible pattern.
    const double time = tb::Time::timeAsDouble();
    // The offset stays within 0.018 across and 0.006 up, and is added to the rest position, so it
    // never builds up.
    const double x = 0.012 * std::sin(time * 331.0) + 0.006 * std::sin(time * 517.0);
    const double y = 0.006 * std::sin(time * 419.0);
    t->SetLocalPosition(bladeRest_ + tb::Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f));
}

void Game_92_MayCatToc::DumpFields(nlohmann::json& out) const {
    out["isOn"] = isOn;
}

}  // namespace Game_92
