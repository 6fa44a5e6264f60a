/*
 * Turns pointer positions about a hub into a turn per step and a speed that outlives the hold.
 * Begin opens a hold, Move records samples and trims them to the window, and Release makes them
 * the free speed that Advance slows down. Move returns 0 outside a hold and Advance returns 0
 * inside one.
 */
#include "toys/kit/SpinRate.h"

#include <algorithm>
#include <cmath>

namespace toykit {

namespace {

constexpr float kRadToDeg = 57.29578f;

bool Finite(float v) {
    return std::isfinite(v);
}

}  // namespace

float SpinRate::AngleAbout(tb::Vector2 hub, tb::Vector2 pointer) {
    const tb::Vector2 d = pointer - hub;
    if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
    return std::atan2(d.y, d.x) * kRadToDeg;
}

float SpinRate::DeltaAngle(float from, float to) {
    // The remainder lies between -360 and 360, so one correction is enough: from 170 to -170 gives
    // -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d <= -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

void SpinRate::Begin(tb::Vector2 hub, tb::Vector2 pointer) {
    held_ = true;
    speed_ = 0.0f;
    swept_ = 0.0f;
    heldSeconds_ = 0.0f;
    recent_.clear();
    // A press inside the dead zone leaves no reference angle, so the first step outside it turns
    // nothing.
    hasAngle_ = (pointer - hub).SqrMagnitude() >= deadRadius * deadRadius;
    angle_ = AngleAbout(hub, pointer);
}

float SpinRate::Move(tb::Vector2 hub, tb::Vector2 pointer, float dt) {
    if (!held_) return 0.0f;
    if (!Finite(dt) || dt < 0.0f) dt = 0.0f;
    heldSeconds_ += dt;
    float turn = 0.0f;
    if ((pointer - hub).SqrMagnitude() >= deadRadius * deadRadius) {
        const float angle = AngleAbout(hub, pointer);
        // Coming out of the dead zone the finger starts afresh, from where it is.
        if (hasAngle_) turn = DeltaAngle(angle_, angle);
        angle_ = angle;
        hasAngle_ = true;
    } else {
        hasAngle_ = false;
    }
    swept_ += turn;
    // Steps in the dead zone are recorded too, with no turn, so time spent there lowers the recent
    // rate.
    recent_.push_back({turn, dt});
    // Keep just enough samples to span the window.
    float span = 0.0f;
    // Walks back from the newest sample and drops what is older than the one that fills the
    // window: with 0.1 s and steps of 0.04 s, three stay.
    for (auto it = recent_.rbegin(); it != recent_.rend(); ++it) {
        span += it->seconds;
        if (span >= window) {
            recent_.erase(recent_.begin(), std::next(it).base());
            break;
        }
    }
    return turn;
}

float SpinRate::RecentRate() const {
    float degrees = 0.0f, seconds = 0.0f;
    for (const Sample& s : recent_) {
        degrees += s.degrees;
        seconds += s.seconds;
    }
    return seconds > 0.0f ? degrees / seconds : 0.0f;
}

float SpinRate::Release() {
    if (!held_) return speed_;
    held_ = false;
    SetSpeed(RecentRate());
    recent_.clear();
    return speed_;
}

float SpinRate::Advance(float dt) {
    if (held_ || !Finite(dt) || dt <= 0.0f) return 0.0f;
    float magnitude = std::fabs(speed_);
    magnitude = std::max(0.0f, magnitude - decay * dt);
    if (drag > 0.0f) magnitude *= std::exp(-drag * dt);
    speed_ = std::copysign(magnitude, speed_);
    // For a negative speed copysign would leave -0 here.
    if (magnitude == 0.0f) speed_ = 0.0f;
    return speed_ * dt;
}

float SpinRate::Speed() const {
    return held_ ? RecentRate() : speed_;
}

void SpinRate::SetSpeed(float degreesPerSecond) {
    // Infinity and NaN become 0 instead of being clamped, as NaN would pass through the clamp.
    speed_ = Finite(degreesPerSecond) ? std::clamp(degreesPerSecond, -maxSpeed, maxSpeed) : 0.0f;
}

void SpinRate::Stop() {
    speed_ = 0.0f;
}

}  // namespace toykit
