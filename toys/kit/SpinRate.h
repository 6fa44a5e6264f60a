#pragma once

#include <deque>
#include <limits>

#include "platform/math/Vector2.h"

namespace toykit {

// The spin a finger gives to something turning about a hub (a spinner, a dial, a wheel), and the
// spin it keeps after the finger lets go. Angles are in degrees, counter-clockwise on screen
// positive (screen y points up); points are screen pixels.
//
// Each step measures the pointer's turn about the hub the short way round, so a finger crossing
// the ±180° line keeps its sense instead of reading as a jump of nearly a full turn the other way.
// Near the hub the angle means nothing, so steps inside `deadRadius` turn nothing. The speed a
// release gives is the turn over the last `window` seconds of the hold: a flick that stops before
// it lets go leaves the spinner still, and one long hold ending in a flick spins as fast as the
// flick, not as the average of the hold.
class SpinRate {
public:
    float window = 0.1f;
    float deadRadius = 20.0f;
    float maxSpeed = std::numeric_limits<float>::infinity();
    // Slow-down of a free spin: degrees per second per second, and a share lost per second
    // (e^(−drag) kept); a spin slows to 0 and stays there, never turning back.
    float decay = 0.0f;
    float drag = 0.0f;

    // The finger takes hold at `pointer`; the spin stops, as a hand on a spinner stops it.
    void Begin(tb::Vector2 hub, tb::Vector2 pointer);
    // The finger is at `pointer` after `dt` seconds; returns the turn since the last step.
    float Move(tb::Vector2 hub, tb::Vector2 pointer, float dt);
    // The finger lets go: the spin from its last `window` seconds, within ±maxSpeed. Returns it.
    float Release();

    // A free spin over `dt` seconds: slows it down and returns the turn (0 while held).
    float Advance(float dt);

    bool Held() const { return held_; }
    // Degrees per second: the finger's recent rate while held, the free spin otherwise.
    float Speed() const;
    void SetSpeed(float degreesPerSecond);
    void Stop();
    // Since Begin: the signed turn and the time held.
    float Swept() const { return swept_; }
    float HeldSeconds() const { return heldSeconds_; }

    // The pointer's direction about the hub, in (−180, 180].
    static float AngleAbout(tb::Vector2 hub, tb::Vector2 pointer);
    // From `from` to `to` the short way round, in (−180, 180].
    static float DeltaAngle(float from, float to);

private:
    struct Sample {
        float degrees;
        float seconds;
    };
    float RecentRate() const;

    bool held_ = false;
    bool hasAngle_ = false;
    float angle_ = 0.0f;
    float speed_ = 0.0f;
    float swept_ = 0.0f;
    float heldSeconds_ = 0.0f;
    std::deque<Sample> recent_;
};

}  // namespace toykit
