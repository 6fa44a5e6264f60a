/*
 * Turns held arrow keys and Space into accelerometer readings. OnKey and ReleaseAll only record
 * which keys are down; Step, called once per frame, moves two lean angles towards what those keys
 * ask for, builds the gravity vector from them and lays a running shake over it. A reading equal
 * to the last one handed out is withheld.
 */
#include "platform/window/TiltKeys.h"

#include <cmath>

#include "platform/input/ShakeMotion.h"
#include "platform/math/Mathf.h"

namespace tb {

bool TiltKeys::OnKey(KeyCode key, bool down) {
    switch (key) {
        case KeyCode::LeftArrow:
            left_ = down;
            return true;
        case KeyCode::RightArrow:
            right_ = down;
            return true;
        case KeyCode::UpArrow:
            up_ = down;
            return true;
        case KeyCode::DownArrow:
            down_ = down;
            return true;
        case KeyCode::Space:
            // Only a fresh press restarts the shake; a repeated down while Space is held leaves
            // its time running.
            if (down && !space_) shakeSeconds_ = 0.0;
            space_ = down;
            return true;
        default:
            return false;
    }
}

void TiltKeys::ReleaseAll() {
    left_ = right_ = up_ = down_ = space_ = false;
}

std::optional<Vector3> TiltKeys::Step(float seconds) {
    const float turn = kDegreesPerSecond * seconds;
    // Opposite keys cancel: with Left and Right both held the target is 60 - 60 = 0. At 60 frames
    // a second a turn is 3 degrees, so a full lean takes 20 frames.
    const float rollTarget = (right_ ? kMaxDegrees : 0.0f) - (left_ ? kMaxDegrees : 0.0f);
    const float pitchTarget = (up_ ? kMaxDegrees : 0.0f) - (down_ ? kMaxDegrees : 0.0f);
    rollDegrees_ = Mathf::MoveTowards(rollDegrees_, rollTarget, turn);
    pitchDegrees_ = Mathf::MoveTowards(pitchDegrees_, pitchTarget, turn);

    // Gravity seen from the device: straight down its face when upright, towards the lower edge
    // when rolled, into the screen as its top tips away.
    const float roll = rollDegrees_ * Mathf::Deg2Rad;
    const float pitch = pitchDegrees_ * Mathf::Deg2Rad;
    // (+ 0 makes the upright reading +0, not -0.)
    Vector3 reading{std::sin(roll) * std::cos(pitch), -std::cos(roll) * std::cos(pitch),
                    -std::sin(pitch) + 0.0f};

    if (shakeSeconds_ >= 0.0) {
        if (space_ || shakeSeconds_ < kShortestShake) {
            reading = ShakeMotion::Reading(reading, shakeSeconds_);
            shakeSeconds_ += seconds;
        } else {
            shakeSeconds_ = -1.0;
        }
    }
    if (reading.x == last_.x && reading.y == last_.y && reading.z == last_.z) return std::nullopt;
    last_ = reading;
    return reading;
}

}  // namespace tb
