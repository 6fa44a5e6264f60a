/*
 * Turns random draws into gestures that the hand carries out, with lengths and places chosen here.
 * Objects are looked up by path at each call and never kept, so a missing one gives a random point
 * or a refused click.
 */
#include "toys/kit/play/ToyPlayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {

tb::Vector2 ToyPlayer::AnyPoint() {
    const tb::Vector2 size = hand.ScreenSize();
    return {Between(1.0f, size.x - 1.0f), Between(1.0f, size.y - 1.0f)};
}

// x and y are drawn separately, so the point lies in a square and can be up to 1.41 times `radius`
// away.
tb::Vector2 ToyPlayer::Near(tb::Vector2 p, float radius) {
    return p + tb::Vector2(Between(-radius, radius), Between(-radius, radius));
}

tb::Vector2 ToyPlayer::PointOf(const std::string& path) {
    tb::SceneObject* o = tb::FindObject(path);
    return o ? hand.ScreenPointOf(*o) : AnyPoint();
}

bool ToyPlayer::Shown(const std::string& path) {
    tb::SceneObject* o = tb::FindObject(path);
    return o && o->ActiveInHierarchy();
}

void ToyPlayer::Idle() {
    hand.Step(1 + Below(60));
}

void ToyPlayer::Stroke(tb::Vector2 from, tb::Vector2 to) {
    hand.Drag(from, to, 1 + Below(24));
}

void ToyPlayer::Squeeze(tb::Vector2 at, float wander) {
    hand.PressAt(at);
    const int frames = 1 + Below(90);
    for (int i = 0; i < frames; ++i) {
        if (Chance(0.5f)) {
            // Each move starts from `at`, not from the last point, so the finger doesn't drift
            // off.
            hand.DragTo(Near(at, wander));
        } else {
            hand.Step();
        }
    }
    hand.Release();
}

void ToyPlayer::TwoFingers(tb::Vector2 a, tb::Vector2 b, float wander) {
    using tb::TouchPhase;
    hand.Touch(0, TouchPhase::Began, a);
    hand.Touch(1, TouchPhase::Began, b);
    const int frames = 1 + Below(60);
    for (int i = 0; i < frames; ++i) {
        // Here the steps add up, so both fingers can wander from where they began.
        a = Near(a, wander * 0.1f);
        b = Near(b, wander * 0.1f);
        hand.Touch({{0, TouchPhase::Moved, a}, {1, TouchPhase::Moved, b}});
    }
    // Either finger may lift first; 1 - first is the other.
    const int first = Below(2);
    hand.Touch(first, TouchPhase::Ended, first == 0 ? a : b);
    hand.Touch(1 - first, TouchPhase::Ended, first == 0 ? b : a);
}

void ToyPlayer::Click(const std::string& path) {
    if (TryClick(path)) {
        ++tally["clicks"];
    } else {
        ++refusedClicks;
    }
}

void ToyPlayer::ClickSwatch(const std::string& trayPath) {
    const int k = Below(static_cast<int>(ToyUi::SwatchColors().size()));
    Click(trayPath + "/Swatch_" + std::to_string(k) + "/Color");
}

bool ToyPlayer::TryClick(const std::string& path) {
    tb::SceneObject* o = tb::FindObject(path);
    const tb::Button* button = o ? o->GetComponent<tb::Button>() : nullptr;
    // A hidden, disabled or locked button is refused before the hand is asked, so no frame passes.
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    return hand.Click(path);
}

}  // namespace toykit
