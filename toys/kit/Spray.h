#pragma once

#include "platform/engine/Ref.h"

namespace tb {
class AudioSource;
class ParticleSystem;
}  // namespace tb

namespace toykit {

// A toy that sprays while it is held (a bubble gun, a money gun): its particles and the looping
// sound that goes with them, started and stopped together. Either may be missing. A paused source
// resumes where it stopped when played again, so Start rewinds it: every spray is heard from its
// beginning, the spin-up of the motor included. The sound's mute is the sound switch's business
// (SoundSwitchFollower), so a spray with sound off still runs, silently.
class Spray {
public:
    tb::Ref<tb::ParticleSystem> particles;
    tb::Ref<tb::AudioSource> sound;

    // The sound from its start and the particles, as a press begins.
    void Start();
    // Only the sound from its start, for toys that begin emitting later in the press.
    void StartSound();
    // The particles, if they are not already emitting (safe to call every held frame).
    void Emit();
    // The sound paused and the particles no longer emitting; those in the air finish their flight.
    void Stop();

    bool Emitting() const;
};

}  // namespace toykit
